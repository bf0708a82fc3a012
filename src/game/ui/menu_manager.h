#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "gameflow/game_state.h"

namespace Game::UI {

class MenuPanel;

/// Shows, of the panels below its object, the one that belongs to the flow's state.
class MenuManager final : public Engine::Component {
public:
    /// False, and nothing changes, when the state has no panel.
    bool SetPanel(int stateId);
    void SetPanel(const Dravix::GameFlow::GameState& state);

private:
    using StateRef = Engine::Ref<Dravix::GameFlow::GameState>;

    void OnWake() override;
    void OnEnable() override;

    void OnGameStateChanged(const StateRef& newState, const StateRef& previous);

    std::vector<Engine::Ref<MenuPanel>> _menuPanels;
    Engine::Ref<MenuPanel> _currentPanel;
};

}  // namespace Game::UI
