#pragma once

#include "game/game_flow_ids.h"
#include "game/ui/menu_panel.h"

namespace Engine {
class Animator;
}  // namespace Engine

namespace Game::UI {

/// The screen during play: the reset button, while the ball is under way.
class InGameMenu final : public MenuPanel {
public:
    static void Describe(Engine::TypeBuilder<InGameMenu>& type);

    Engine::Ref<Engine::Animator> resetButtonAnimator;

    void OnClickedReset();

private:
    int SetStateId() const override { return GameStates::InGame; }
    void OnEnable() override;

    void ShowResetButton();
    void HideResetButton();
};

}  // namespace Game::UI
