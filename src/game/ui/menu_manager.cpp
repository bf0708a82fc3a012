/*
 * Gathers the panels below its object on waking, hides them at once and fades in the home panel.
 * Later changes of the flow's state swap the panels after a frame's delay.
 */
#include "game/ui/menu_manager.h"

#include "analytics/events/common_events.h"
#include "engine/scene/scene_object.h"
#include "game/game_flow_ids.h"
#include "game/ui/menu_panel.h"
#include "gameflow/game_flow_events.h"
#include "shell/core/runtime/sequence.h"

namespace Game::UI {

using namespace Engine;

bool MenuManager::SetPanel(int stateId) {
    for (const auto& panel : _menuPanels) {
        if (panel->StateId != stateId) continue;
        // Asking for the state already shown runs its panel's deactivation and then its activation
        // again.
        if (_currentPanel) _currentPanel->SetValue(false);
        _currentPanel = panel;
        panel->SetValue(true);
        return true;
    }
    return false;
}

void MenuManager::SetPanel(const Dravix::GameFlow::GameState& state) {
    // Reported only when a panel was found. The home panel set on waking takes the other overload
    // and is not reported.
    if (SetPanel(state.Id())) Dravix::Analytics::CommonEvents::OpenMenu(state.name);
}

void MenuManager::OnWake() {
    for (MenuPanel* panel : Owner().GetComponentsInChildren<MenuPanel>()) {
        _menuPanels.emplace_back(panel);
        // Fills in the StateId that SetPanel compares, so it must come before the first search.
        panel->Initialize();
        panel->SetValueImmediate(false);
    }
    SetPanel(GameStates::Home);
}

void MenuManager::OnEnable() {
    Listen(Dravix::GameFlow::GameFlowEvents::OnGameStateChanged(), &MenuManager::OnGameStateChanged);
}

void MenuManager::OnGameStateChanged(const StateRef& newState, const StateRef& /*previous*/) {
    const auto show = [self = Ref(this), newState] {
        // The manager may be gone by the time the frame has passed.
        if (self) self->SetPanel(*newState);
    };
    Dravix::Shell::Sequence::Create().AddFrameDelay(1).AddAction(show).Run();
}

}  // namespace Game::UI
