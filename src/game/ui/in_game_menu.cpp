/*
 * Drives the reset button from game events: a launch shows it, and a reset, a holed ball or a lost
 * ball hides it. A press raises the reset event, which this menu hears too, so the button goes by
 * the same path whoever raises it.
 */
#include "game/ui/in_game_menu.h"

#include "engine/animation/animator.h"
#include "engine/reflect/type_builder.h"
#include "game/game_events.h"
#include "game/gameplay/ball.h"
#include "game/gameplay/player_controller.h"

namespace Game::UI {

using namespace Engine;

void InGameMenu::Describe(TypeBuilder<InGameMenu>& type) {
    type.Base<MenuPanel>()
        .Field("resetButtonAnimator", &InGameMenu::resetButtonAnimator)
        .Method("OnClickedReset", &InGameMenu::OnClickedReset);
}

// Needs the player controller and its ball to exist. Raises the event only while the ball travels.
void InGameMenu::OnClickedReset() {
    // The button can still be hit while it shrinks away, when the shot has ended and been counted already.
    if (!PlayerController::Instance()->ball->IsTraveling) return;
    GameEvents::Get().OnClickedResetButton.Raise();
}

void InGameMenu::OnEnable() {
    GameEvents& events = GameEvents::Get();
    Listen(events.OnLaunchedBall, &InGameMenu::ShowResetButton);
    Listen(events.OnClickedResetButton, &InGameMenu::HideResetButton);
    Listen(events.OnBallEnteredHole, &InGameMenu::HideResetButton);
    Listen(events.OnBallEnteredLoseTrigger, &InGameMenu::HideResetButton);
}

void InGameMenu::ShowResetButton() {
    resetButtonAnimator->SetBool("Visible", true);
}

void InGameMenu::HideResetButton() {
    resetButtonAnimator->SetBool("Visible", false);
}

}  // namespace Game::UI
