#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Button;
}

namespace Dravix::GameFlow::UI {

/// Marks a field as the id of a `GameState`.
using GameStateAttribute = int;

/// Makes the button on its object force the flow into a state.
class SetGameStateButton final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SetGameStateButton>& type);

    GameStateAttribute gameStateId = 0;

private:
    void OnWake() override;
    void OnEnable() override;

    Engine::Ref<Engine::Button> _button;
};

}  // namespace Dravix::GameFlow::UI
