#pragma once

#include "game/ui/fading_group.h"
#include "gameflow/game_state.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Game {

/// The buttons for the shop and the modes. They make way while a shot is aimed and under way.
class MenuButtonsHolder final : public FadingGroup {
public:
    static void Describe(Engine::TypeBuilder<MenuButtonsHolder>& type);

    Engine::Ref<Engine::Button> openShopButton;  ///< Either button may be left out.
    Engine::Ref<Engine::Button> gameModeUiButton;
    float transitionTime = 0.2f;  ///< Seconds.

    bool Visible() const { return _visible; }
    void Show();
    void Hide();

private:
    using StateRef = Engine::Ref<Dravix::GameFlow::GameState>;

    void OnEnable() override;
    void OnStart() override;

    void OnGameStateChanged(const StateRef& newState, const StateRef& previous);

    bool _visible = true;
};

}  // namespace Game
