/*
 * Adapts the common display flow of AdTypeMechanism to three ad formats by giving it the
 * provider's load and display calls as callbacks, and the provider's events to listen to. Rewarded
 * and interstitial ads keep the base flow, while the banner replaces DisplayAd and also supplies a
 * way to close. The callbacks hold a reference to the provider, which therefore has to outlive the
 * mechanism.
 */
#include "ads/mechanisms/type_mechanisms.h"

#include "ads/ads_events.h"
#include "ads/providers/ads_provider.h"

namespace Dravix::Ads {

using Engine::Promise;

RewardedTypeMechanism::RewardedTypeMechanism(IAdsProvider& provider)
    : AdTypeMechanism(AD_TYPE::REWARDED, provider,
                      {.load = [&provider] { provider.LoadRewarded(); },
                       .display = [&provider] { provider.DisplayRewarded(); },
                       .loaded = provider.RewardedLoaded,
                       .closed = provider.RewardedClosed,
                       .shown = provider.RewardedStarted}) {}

InterstitialTypeMechanism::InterstitialTypeMechanism(IAdsProvider& provider)
    : AdTypeMechanism(AD_TYPE::INTERSTITIAL, provider,
                      {.load = [&provider] { provider.LoadInterstitial(); },
                       .display = [&provider] { provider.DisplayInterstitial(); },
                       .loaded = provider.InterstitialLoaded,
                       .closed = provider.InterstitialClosed,
                       .shown = provider.InterstitialStarted}) {}

// The base settles the display first. An empty error means a normal close, and only then is a
// success reported.
void InterstitialTypeMechanism::OnAdClosed(const std::string& error) {
    AdTypeMechanism::OnAdClosed(error);
    if (error.empty()) AdsEvents::SuccessDisplayAd(Type(), _oldLocation);
}

BannerTypeMechanism::BannerTypeMechanism(IAdsProvider& provider)
    : AdTypeMechanism(AD_TYPE::BANNER, provider,
                      {.load = [&provider] { provider.LoadBanner(); },
                       .display = [this, &provider] { Show(provider); },
                       .close = [this, &provider] { HideOnceLoaded(provider); },
                       .loaded = provider.BannerLoaded,
                       .closed = provider.BannerHidden,
                       .shown = provider.BannerShown}) {}

// Counts the click, then loads and displays. A call made during a pending display gets that
// display's promise, and leaves _oldLocation as it was.
Promise<bool> BannerTypeMechanism::DisplayAd(const std::string& location, bool /*loadingScreen*/) {
    AdsEvents::ButtonClickedAd(Type(), location);
    if (IsDisplayPending()) return _displayAd;
    _oldLocation = location;

    return LoadAd().Then([this, location](bool loaded) {
        if (!loaded) {
            AdsEvents::NoFillAd(Type(), location);
            return Promise<bool>::Resolved(false);
        }
        if (IsDisplayPending()) return _displayAd;  // Another request has waited for the same load.
        // Taken before the start, so the caller gets this display's promise even if the ad closes
        // within StartDisplayAd.
        Promise<bool> outcome = BeginDisplay();
        StartDisplayAd();
        return outcome;
    });
}

void BannerTypeMechanism::Show(IAdsProvider& provider) {
    provider.DisplayBanner();
    // Set after the display call, so that a banner on screen still counts as ready.
    _isAdReady = true;
}

void BannerTypeMechanism::HideOnceLoaded(IAdsProvider& provider) {
    // Chained to the load, so a hide requested while the banner is loading takes effect after it
    // instead of being overtaken by it.
    _loadingAd.Then([&provider] { provider.HideBanner(); });
}

void BannerTypeMechanism::OnAdClosed(const std::string& error) {
    AdTypeMechanism::OnAdClosed(error);
    if (error.empty()) AdsEvents::SuccessDisplayAd(Type(), _oldLocation);
}

}  // namespace Dravix::Ads
