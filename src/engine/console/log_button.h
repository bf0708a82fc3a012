#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace Engine {
class Text;
}

namespace Engine::Console {

/// A small button over the game that counts the captured warnings and errors, and opens the log.
class LogButton final : public Component {
public:
    static void Describe(TypeBuilder<LogButton>& type);

    Ref<Text> warnings;
    Ref<Text> errors;

private:
    void OnEnable() override;
    void OnUpdate() override;

    std::uint64_t _shownVersion = 0;
};

}  // namespace Engine::Console
