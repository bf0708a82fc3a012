#pragma once

#include <string_view>
#include <vector>

#include "gameflow/game_flow_node.h"
#include "gameflow/game_flow_parameter.h"

namespace Dravix::GameFlow {

class GameState;

enum class GameTransitionConditionMode { If, IfNot, Greater, Less, Equals, NotEquals };

inline Engine::EnumNames<GameTransitionConditionMode> NamesOf(GameTransitionConditionMode) {
    return {"If", "IfNot", "Greater", "Less", "Equals", "NotEquals"};
}

/// One test of one parameter. A trigger passes when it is set, whatever the mode.
struct GameTransitionCondition {
    /// A parameter's name, `[name, mode]` or `[name, mode, threshold]`.
    static GameTransitionCondition FromContent(const Engine::ContentNode& node);

    int parameterId = 0;
    GameTransitionConditionMode mode = GameTransitionConditionMode::If;
    float threshold = 0;
};

/// A way from one state to another, which is taken when all of its conditions hold.
class GameTransition final : public GameFlowNode {
public:
    std::vector<GameTransitionCondition> conditions;

    /// Null when its output is not connected. Throws when that leads to something other than a state.
    GameState* Target() const;

    /// Never without conditions. When they all hold, the triggers among them are cleared.
    bool ShouldTrigger(const ParametersById& parametersById) const;

    /// Whether it leads to that state.
    bool ForceTrigger(int stateId) const;

    /// A mode that does not suit the value is an error, and fails. An int meets the threshold rounded half to even.
    bool CheckCondition(float value, float threshold, GameTransitionConditionMode mode) const;
    bool CheckCondition(int value, float threshold, GameTransitionConditionMode mode) const;
    bool CheckCondition(bool value, GameTransitionConditionMode mode) const;

private:
    void OnCreateConnection(NodePort& from, NodePort& to) override;
    bool Holds(const GameTransitionCondition& condition, const GameFlowParameter& parameter) const;
    bool RefuseMode(GameTransitionConditionMode mode, std::string_view kindOfValue) const;
};

}  // namespace Dravix::GameFlow
