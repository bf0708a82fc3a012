/*
 * Fades the buttons in and out with the course of play and ties their clicks to the shop and the
 * mode menu. Aiming and a win hide them; a reset, a lost ball and the home state bring them back.
 * Both directions pass through one flag, so events that overlap start a single fade.
 */
#include "game/ui/menu_buttons_holder.h"

#include "engine/reflect/type_builder.h"
#include "engine/ui/button.h"
#include "game/game_events.h"
#include "game/game_flow_ids.h"
#include "game/modes/game_mode_manager.h"
#include "game/skins/sub_shop_controller.h"
#include "gameflow/game_flow_events.h"

namespace Game {

using namespace Engine;

void MenuButtonsHolder::Describe(TypeBuilder<MenuButtonsHolder>& type) {
    type.Field("openShopButton", &MenuButtonsHolder::openShopButton)
        .Field("gameModeUiButton", &MenuButtonsHolder::gameModeUiButton)
        .Field("transitionTime", &MenuButtonsHolder::transitionTime)
        .Property("Visible", &MenuButtonsHolder::Visible)
        .Method("Show", &MenuButtonsHolder::Show)
        .Method("Hide", &MenuButtonsHolder::Hide);
}

// The exchange stores the new flag and yields the old one, so a second call in a row starts no
// fade. As the flag begins as true, a first call before any Hide does nothing either.
void MenuButtonsHolder::Show() {
    if (!std::exchange(_visible, true)) Fade(true, transitionTime);
}

void MenuButtonsHolder::Hide() {
    if (std::exchange(_visible, false)) Fade(false, transitionTime);
}

void MenuButtonsHolder::OnEnable() {
    GameEvents& events = GameEvents::Get();
    Listen(Dravix::GameFlow::GameFlowEvents::OnGameStateChanged(), &MenuButtonsHolder::OnGameStateChanged);
    Listen(events.OnStartAiming, &MenuButtonsHolder::Hide);
    Listen(events.OnClickedResetButton, &MenuButtonsHolder::Show);
    Listen(events.OnBallEnteredLoseTrigger, &MenuButtonsHolder::Show);
}

void MenuButtonsHolder::OnStart() {
    if (openShopButton) openShopButton->onClick.Add([] { SubShopController::Instance()->OpenShop(); });
    if (gameModeUiButton) gameModeUiButton->onClick.Add([] { GameModeManager::Instance()->OpenMenu(); });
}

void MenuButtonsHolder::OnGameStateChanged(const StateRef& newState, const StateRef& /*previous*/) {
    if (newState->Id() == GameStates::EndWin) Hide();
    if (newState->Id() == GameStates::Home) Show();
}

}  // namespace Game
