/*
 * Translates between the provider interface that the ads manager drives and the mediation SDK.
 * Init picks the settings, listens to the SDK and starts it, and the SDK's answer arrives later in
 * OnInitCallback, which announces the provider as ready. Loads and displays return nothing: their
 * results come back as events, with an empty string for success and a text for failure.
 */
#include "ads/providers/applovin_provider.h"

#include "engine/core/log.h"
#include "engine/reflect/type_builder.h"

namespace Dravix::Ads {

using Platform::MediationSdk;
using Format = MediationSdk::Format;

namespace {

MediationSdk& Sdk() {
    return Engine::Service<MediationSdk>();
}

/// Joins the SDK's two events for success and failure into one that carries an error or none.
void Join(MediationSdk::AdEvent& success, MediationSdk::FailureEvent& failure, const Engine::Event<std::string>& to) {
    success.Add([&to] { to.Raise({}); });
    // A failure of unit "abc" with code 3 is raised as "abc => 3".
    failure.Add([&to](const std::string& adUnit, int code) { to.Raise(adUnit + " => " + std::to_string(code)); });
}

void ShowIfReady(Format format, const std::string& adUnit, const AdsDelegate::AdClosed& closed) {
    // A refused display must still answer with a close, or whoever waits for its outcome would get
    // none from this call.
    if (!Sdk().IsReady(format, adUnit)) return closed.Raise(adUnit + " => No ready");
    Sdk().Show(format, adUnit);
}

}  // namespace

void ApplovinProvider::Describe(Engine::TypeBuilder<ApplovinProvider>& type) {
    type.Named("ApplovinProvider").Base<IAdsProvider>();
}

void ApplovinProvider::Init(const AdsManager& managerInstance) {
    SetupConfigurations(managerInstance);
    // The cast gives null when the settings are absent or of another type. The default _config
    // then stays, so the methods below can use it without a null check.
    if (const auto config = std::dynamic_pointer_cast<ApplovinMAXConfig>(SpecificConfiguration)) {
        _config = config;
        // A missing id is only reported, and the start goes on.
        if (config->androidRewardedVideoId.empty() || config->androidInterstitialVideoId.empty() ||
            config->androidBannerId.empty()) {
            Engine::Log::Warning("Some AppLovin Ads Ids are missing, make sure to fill all the required fields");
        }
    }
    // The listeners go first, so that an answer given during Initialize is not missed. Each call
    // adds them again, so Init should run once per provider.
    ListenToSdk();
    Sdk().SetSdkKey(_config->sdkKey);
    Sdk().Initialize();
}

void ApplovinProvider::LoadInterstitial() {
    Sdk().Load(Format::Interstitial, _config->androidInterstitialVideoId);
}

void ApplovinProvider::LoadRewarded() {
    Sdk().Load(Format::Rewarded, _config->androidRewardedVideoId);
}

void ApplovinProvider::LoadBanner() {
    using enum MediationSdk::BannerPlace;
    // GenericConfiguration is set in Init, which therefore has to come before the first banner
    // load. Positions other than TOP put the banner at the bottom.
    const bool atTop = GenericConfiguration->bannerPosition == BannerPosition::TOP;
    Sdk().CreateBanner(_config->androidBannerId, atTop ? TopCenter : BottomCenter);
}

void ApplovinProvider::DisplayInterstitial() {
    ShowIfReady(Format::Interstitial, _config->androidInterstitialVideoId, InterstitialClosed);
}

void ApplovinProvider::DisplayRewarded() {
    ShowIfReady(Format::Rewarded, _config->androidRewardedVideoId, RewardedClosed);
}

void ApplovinProvider::DisplayBanner() {
    Sdk().ShowBanner(_config->androidBannerId);
}

void ApplovinProvider::HideBanner() {
    Sdk().HideBanner(_config->androidBannerId);
}

void ApplovinProvider::ListenToSdk() {
    MediationSdk& sdk = Sdk();
    sdk.initialized.Add([this](MediationSdk::ConsentDialogState state) { OnInitCallback(state); });

    Join(sdk.interstitial.loaded, sdk.interstitial.loadFailed, InterstitialLoaded);
    // Both ways a display can end become one close event, and the error text tells them apart.
    Join(sdk.interstitial.hidden, sdk.interstitial.failedToDisplay, InterstitialClosed);
    sdk.interstitial.displayed.Add([this] { InterstitialStarted.Raise(); });

    Join(sdk.rewarded.loaded, sdk.rewarded.loadFailed, RewardedLoaded);
    Join(sdk.rewarded.hidden, sdk.rewarded.failedToDisplay, RewardedClosed);
    sdk.rewarded.displayed.Add([this] { RewardedStarted.Raise(); });
    sdk.rewardReceived.Add([this] { RewardedRewarded.Raise(); });

    Join(sdk.banner.loaded, sdk.banner.loadFailed, BannerLoaded);
    sdk.banner.collapsed.Add([this] { BannerHidden.Raise({}); });
    sdk.banner.expanded.Add([this] { BannerShown.Raise(); });
}

void ApplovinProvider::OnInitCallback(MediationSdk::ConsentDialogState consentDialog) {
    // The flags go first: the event below starts the first loads.
    Sdk().SetAgeRestricted(false);
    Sdk().SetDoNotSell(true);
    // Consent is passed on unless the SDK says that the dialog does not apply. The value is the
    // one last given to SetUserConsent before this moment.
    if (consentDialog != MediationSdk::ConsentDialogState::DoesNotApply) Sdk().SetUserConsent(_userConsent);

    // Set before the event, so that a listener that asks IsReady gets true.
    _isReady = true;
    ProviderInitialized.Raise(true);
    if (_config->displayIntegrationHelper) Sdk().ShowMediationDebugger();
}

}  // namespace Dravix::Ads
