/*
 * Puts a rewarded ad in front of the roulette: the click asks for the ad, and its reward callback
 * runs the inherited Onclick, which draws the prize.
 */
#include "shop/roulette/unlock_random_rewarded_item_button.h"

#include "ads/monetization_manager.h"
#include "engine/reflect/type_builder.h"

namespace Dravix::Shop {

using Ads::MonetizationManager;

void UnlockRandomRewardedItemButton::Describe(Engine::TypeBuilder<UnlockRandomRewardedItemButton>& type) {
    type.Base<UnlockRandomItemButton>();
}

void UnlockRandomRewardedItemButton::Onclick() {
    if (!CanBeClicked()) return;
    const Engine::Ref<UnlockRandomRewardedItemButton> self = this;
    MonetizationManager::Instance().DisplayRewarded(
        "shop random rewarded item", [self] { self->OnRewarded(); }, true);
}

void UnlockRandomRewardedItemButton::OnEnable() {
    // Ad readiness is part of CanBeClicked, so the button is also refreshed when an ad loads or
    // starts; the base call adds the shop's events and does the first refresh.
    MonetizationManager& ads = MonetizationManager::Instance();
    Listen(ads.RewardedLoaded, &UnlockRandomItemButton::UpdateButtonState);
    Listen(ads.RewardedStarted, &UnlockRandomItemButton::UpdateButtonState);
    UnlockRandomItemButton::OnEnable();
}

bool UnlockRandomRewardedItemButton::CanBeClicked() const {
    return UnlockRandomItemButton::CanBeClicked() && MonetizationManager::Instance().IsRewardedReady();
}

}  // namespace Dravix::Shop
