/*
 * Opens and closes the overlay of a reward level and sets the animator's flags for its parts. The
 * shop and the mode view close it when they open and, when they shut, ask for it again with the
 * icons left as they were. A flag makes a repeated Open or Close do nothing. Button presses go out
 * as game events or end the level through the classic controller.
 */
#include "game/ui/special_level_canvas.h"

#include "engine/animation/animator.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/image.h"
#include "game/game_events.h"
#include "game/modes/classic_game_mode_controller.h"
#include "game/modes/game_mode_manager.h"
#include "game/ui/special_level_ball_counter.h"
#include "shop/items/shop_item.h"

namespace Game {

using namespace Engine;

void SpecialLevelCanvas::Describe(TypeBuilder<SpecialLevelCanvas>& type) {
    type.Field("openCloseDuration", &SpecialLevelCanvas::openCloseDuration)
        .Field("skinImage", &SpecialLevelCanvas::skinImage)
        .Property("IsOpen", &SpecialLevelCanvas::IsOpen)
        .Method("Close", &SpecialLevelCanvas::Close)
        .Method("OnClickGetBallsButton", &SpecialLevelCanvas::OnClickGetBallsButton)
        .Method("OnClickNoThanksButton", &SpecialLevelCanvas::OnClickNoThanksButton)
        .Method("OnClickedTapToContinueSkinPopup", &SpecialLevelCanvas::OnClickedTapToContinueSkinPopup);
}

void SpecialLevelCanvas::Open(bool resetBalls) {
    // A canvas that is already open ignores resetBalls as well, so the icons are refilled only by
    // an opening from the closed state.
    if (std::exchange(_isOpen, true)) return;
    ShowBallCounter();
    HideNoMoreBallsPopup();
    if (resetBalls) {
        BallCounter->ActivateAllBalls();
        _animator->SetTrigger("FlashOpen");
    }
    Fade(true, openCloseDuration);
}

void SpecialLevelCanvas::CheckAndOpen(bool resetBalls) {
    const GameModeManager& modes = *GameModeManager::Instance();
    if (!modes.IsPlayingRewardLevel()) return;
    Open(resetBalls);
    // Must follow Open, which hides this pop-up and would otherwise take it away again.
    if (!modes.Classic()->HasBallToPlay()) ShowNoMoreBallsPopup();
}

void SpecialLevelCanvas::Close() {
    if (!std::exchange(_isOpen, false)) return;
    // Open resets the other two parts but not this one, so a skin pop-up left on would come back
    // with the next opening.
    HideSkinPopup();
    HideBallCounter();
    HideNoMoreBallsPopup();
    Fade(false, openCloseDuration);
}

void SpecialLevelCanvas::FlashClose() const {
    _animator->SetTrigger("FlashClose");
}

void SpecialLevelCanvas::ShowUnlockedSkinPopup(const Dravix::Shop::ShopItem& item) const {
    // Set before the pop-up is shown, so that it does not come up with the previous skin.
    skinImage->sprite = item.GetSpriteFor(Dravix::Shop::ShopItemStatus::Unlocked);
    ShowSkinPopup();
}

void SpecialLevelCanvas::OnClickGetBallsButton() const {
    BallCounter->ActivateAllBalls();
    GameEvents::Get().OnClickedGetMoreBalls.Raise();
}

void SpecialLevelCanvas::OnClickNoThanksButton() const {
    GameEvents::Get().OnClickedSpecialLevelNoThanks.Raise();
}

void SpecialLevelCanvas::OnClickedTapToContinueSkinPopup() const {
    HideSkinPopup();
    ClassicGameModeController& classic = *GameModeManager::Instance()->Classic();
    // While the level is still going, the tap only puts the pop-up away.
    if (classic.Finished) classic.ExitSpecialLevel(true);
}

void SpecialLevelCanvas::OnWake() {
    // SetShown and the flash triggers use this reference, so none of them may be called before
    // waking.
    _animator = &Owner().RequireComponent<Animator>();
    BallCounter = Owner().GetComponentInChildren<SpecialLevelBallCounter>();
    if (BallCounter) BallCounter->Initialize();
}

void SpecialLevelCanvas::OnEnable() {
    GameEvents& events = GameEvents::Get();
    Listen(events.OnOpenGameModeView, &SpecialLevelCanvas::Close);
    Listen(events.OnOpenShop, &SpecialLevelCanvas::Close);
    Listen(events.OnCloseGameModeView, [this] { CheckAndOpen(false); });
    Listen(events.OnCloseShop, [this] { CheckAndOpen(false); });
}

void SpecialLevelCanvas::SetShown(const char* parameter, bool shown) const {
    _animator->SetBool(parameter, shown);
}

}  // namespace Game
