#pragma once

#include "game/game_flow_ids.h"
#include "game/ui/menu_panel.h"

namespace Game::UI {

/// The screen before the first touch of a level.
class HomeMenu final : public MenuPanel {
public:
    static void Describe(Engine::TypeBuilder<HomeMenu>& type);

    Engine::Ref<Engine::CanvasGroup> homeScreen;  ///< The title, which shows only at the day's first start.

private:
    int SetStateId() const override { return GameStates::Home; }
    void OnActivate(bool immediate) override;
};

}  // namespace Game::UI
