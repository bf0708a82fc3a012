/*
 * Runs the free-skin offer as a small state machine. The show event moves it to asking, accepting
 * starts the chest and the ad, and the ad's reward callback unlocks a skin and reveals it. The
 * button handlers check the stage first, so a repeated or mistimed tap does nothing. Both ways out
 * raise an event on which the win screen continues.
 */
#include "game/skins/unlock_skin_popup.h"

#include "ads/monetization_manager.h"
#include "engine/animation/animator.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/image.h"
#include "game/game_events.h"
#include "game/skins/sub_shop_controller.h"

namespace Game {

using namespace Engine;

namespace {

constexpr int kFramesToOpenChest = 22;

}  // namespace

void UnlockSkinPopup::Describe(TypeBuilder<UnlockSkinPopup>& type) {
    type.Field("skinImage", &UnlockSkinPopup::skinImage)
        .Field("chestAnimator", &UnlockSkinPopup::chestAnimator)
        .Method("OnClickedGetSkin", &UnlockSkinPopup::OnClickedGetSkin)
        .Method("OnClickedNoThanks", &UnlockSkinPopup::OnClickedNoThanks)
        .Method("OnTapToContinue", &UnlockSkinPopup::OnTapToContinue);
}

void UnlockSkinPopup::OnClickedGetSkin() {
    if (_stage == Stage::Asking) StartRoutine(OpenChest());
}

void UnlockSkinPopup::OnClickedNoThanks() {
    if (_stage != Stage::Asking) return;
    Close();
    GameEvents::Get().FreeSkinOnClickedNoThanks.Raise();
}

void UnlockSkinPopup::OnTapToContinue() {
    if (_stage != Stage::Revealed) return;
    Close();
    // Empty when no skin could be unlocked. The shop is skipped then, but the event below is still
    // raised, because the win screen needs it to go on.
    if (_unlockedItem) {
        SubShopController& shop = *SubShopController::Instance();
        shop.OpenShopOnPage(_unlockedItem->pageIndex);
        shop.SelectItem(_unlockedItem.Get());
    }
    GameEvents::Get().FreeSkinOnTapToContinue.Raise();
}

void UnlockSkinPopup::OnWake() {
    _animator = &Owner().RequireComponent<Animator>();
    GameEvents::Get().FreeSkinOnShowPopup.Add(this, &UnlockSkinPopup::Show);
}

void UnlockSkinPopup::Show() {
    _stage = Stage::Asking;
    _animator->SetBool("Active", true);
    chestAnimator->SetBool("Open", false);
}

Routine UnlockSkinPopup::OpenChest() {
    // The stage changes before the first wait, so a second tap on the button cannot start a second
    // ad.
    _stage = Stage::WatchingAd;
    chestAnimator->SetBool("Open", true);
    co_await Frames(kFramesToOpenChest);

    // The callback can outlive the pop-up, so it holds a Ref that it can test instead of a bare
    // this.
    const auto reward = [self = Ref(this)] {
        if (self) self->OnWatchedRewarded();
    };
    const Promise<bool> ad =
        Dravix::Ads::MonetizationManager::Instance().DisplayRewarded("FreeSkinPopup", reward, true);
    ad.IgnoreFailure();
    co_await Until([ad] { return !ad.IsPending(); });
    // A reward has already moved the stage on to Revealed, and that must stand. If it is still
    // WatchingAd, no reward has come, and the player may answer again.
    if (_stage == Stage::WatchingAd) _stage = Stage::Asking;
}

void UnlockSkinPopup::OnWatchedRewarded() {
    _unlockedItem = SubShopController::Instance()->UnlockRandomSkin(SubShopController::kFreeSkinPage);
    if (_unlockedItem) {
        GameEvents::Get().OnSkinUnlocked.Raise();
        skinImage->sprite = _unlockedItem->GetSprite();
    } else {
        Log::Error("Did not get a skin to unlock");
    }
    if (_stage == Stage::Closed) return;  // The reward came late. The skin waits in the shop.
    _stage = Stage::Revealed;
    _animator->SetBool("SkinReveal", true);
}

void UnlockSkinPopup::Close() {
    _stage = Stage::Closed;
    _animator->SetBool("Active", false);
    _animator->SetBool("SkinReveal", false);
}

}  // namespace Game
