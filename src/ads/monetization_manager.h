#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/ads_delegate.h"
#include "engine/core/promise.h"
#include "shell/core/singletons/sole_instance.h"

namespace Dravix::Consent {
class GDPRManager;
}

namespace Dravix::Ads {

class AdsManager;

/// A service, and how its start went.
template <class T>
struct ServiceContainer {
    enum State { kFailed = -1, kNotStarted, kStarted };

    bool IsCorrectlyInit() const { return CorrectlyInit == kStarted; }

    T& Service;
    State CorrectlyInit = kNotStarted;
};

/// The one entry to ads and consent: `MonetizationManager::Instance()`. Its events can be listened to at any time, and
/// are raised once the ads have started. Until then a display is rejected, and nothing is queued.
class MonetizationManager final : public Shell::SoleInstance<MonetizationManager>, public AdsDelegate::ManagerEvents {
public:
    MonetizationManager();
    ~MonetizationManager();

    /// Starts consent, then analytics, then ads, and answers `IsCorrectlyInit`. A step that fails is logged, and the
    /// next one still runs.
    Engine::Promise<bool> Init();

    bool IsCorrectlyInit() const { return IsGdprCorrectlyInit() && IsAdsCorrectlyInit(); }
    bool IsAdsCorrectlyInit() const { return _adsContainer.IsCorrectlyInit(); }
    bool IsGdprCorrectlyInit() const { return _gdprContainer.IsCorrectlyInit(); }
    /// False, with a warning: there are no in-app purchases.
    bool IsInAppCorrectlyInit() const;

    bool IsRewardedReady() const;
    bool IsInterstitialReady() const;
    bool IsDisplayingBanner() const;

    /// Whether the minimum time between interstitials has passed.
    bool IsConditionalDisplay() const;

    /// Each answers whether the ad was shown and closed without an error. With `loadingScreen`, it waits a moment for
    /// an ad that is not loaded yet.
    Engine::Promise<bool> DisplayInterstitial(std::string location, bool conditionalDisplay, bool loadingScreen);
    /// The reward arrives only through the callback, which runs at most once and may outlive its caller.
    Engine::Promise<bool> DisplayRewarded(std::string location, std::function<void()> rewardCallback,
                                          bool loadingScreen);
    Engine::Promise<bool> DisplayBanner();
    /// Brings back a banner that `HideBanner` took away.
    Engine::Promise<bool> ReDisplayBanner();
    void HideBanner();

    /// Opens the consent popup on its page of choices, in Europe.
    void DisplayGDPR(const std::string& location);

private:
    void SetUpAdsEvents();

    std::unique_ptr<AdsManager> _adsManager;
    ServiceContainer<AdsManager> _adsContainer;
    ServiceContainer<Consent::GDPRManager> _gdprContainer;
};

}  // namespace Dravix::Ads
