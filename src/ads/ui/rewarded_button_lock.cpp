/*
 * Locks a button according to whether a rewarded ad is ready, checked again when one loads or
 * starts.
 */
#include "ads/ui/rewarded_button_lock.h"

#include "ads/monetization_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"

namespace Dravix::Ads {

void RewardedButtonLock::SetButtonState() {
    const MonetizationManager& monetization = MonetizationManager::Instance();
    _button->interactable = monetization.IsCorrectlyInit() && monetization.IsRewardedReady();
}

void RewardedButtonLock::OnWake() {
    // Comes before the listeners are added, since they use _button.
    _button = &Owner().RequireComponent<Engine::Button>();
    _button->onClick.Add(this, &RewardedButtonLock::OnButtonClick);
    MonetizationManager::Instance().RewardedStarted.Add(this, &RewardedButtonLock::SetButtonState);
    MonetizationManager::Instance().RewardedLoaded.Add(this, &RewardedButtonLock::SetButtonState);
}

void RewardedButtonLock::OnButtonClick() {
    // Locks at once, without waiting for the ad to start, so a second press cannot slip in.
    _button->interactable = false;
}

}  // namespace Dravix::Ads
