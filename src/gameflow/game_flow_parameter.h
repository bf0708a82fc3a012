#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/enum_names.h"

namespace Engine {
class ContentNode;
}

namespace Dravix::GameFlow {

enum class GameFlowParameterType { Float, Int, Bool, Trigger };

inline Engine::EnumNames<GameFlowParameterType> NamesOf(GameFlowParameterType) {
    return {"Float", "Int", "Bool", "Trigger"};
}

/// A named value that the transitions test. Only the value of its type counts; a trigger's is `valueBool`.
struct GameFlowParameter {
    GameFlowParameter(std::string parameterName, GameFlowParameterType parameterType);

    /// A trigger's name, or `{name: Lives, type: Int, value: 3}`.
    static GameFlowParameter FromContent(const Engine::ContentNode& node);

    /// The signed CRC-32 of the name.
    static int IdOf(std::string_view parameterName);

    std::string ToString() const;

    std::string name;
    int id;  ///< From its first name: renaming keeps it.
    GameFlowParameterType type;
    float valueFloat = 0;
    int valueInt = 0;
    bool valueBool = false;
};

using ParametersById = std::map<int, GameFlowParameter*>;

}  // namespace Dravix::GameFlow
