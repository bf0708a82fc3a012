/*
 * Runs the ad provider from its start to the payment of rewards. Init() creates the provider,
 * binds its events and starts it, and _adsInitPromise then releases the displays that were asked
 * for earlier. Provider events reach the mechanisms first and then the relays and handlers here,
 * which raise the manager's own events. A rewarded ad is paid once its reward and its close have
 * both come, in either order, and _rewarded keeps track of which has.
 */
#include "ads/ads_manager.h"

#include "ads/ads_config_provider.h"
#include "ads/ads_events.h"
#include "ads/mechanisms/type_mechanisms.h"
#include "ads/no_ads_manager.h"
#include "ads/providers/ads_provider.h"
#include "ads/ui/banner_background_behaviour.h"
#include "consent/gdpr/gdpr_manager.h"
#include "engine/core/log.h"
#include "engine/reflect/type_builder.h"
#include "shell/core/log/shell_log.h"
#include "shell/core/reflection/types_getter.h"
#include "shell/core/runtime/game_timer.h"

namespace Dravix::Ads {

using Engine::Promise;
using Shell::GameTimer;

namespace {

std::string Outcome(const std::string& error = {}) {
    return error.empty() ? "success" : "error: " + error;
}

}  // namespace

void AdsManager::Describe(Engine::TypeBuilder<AdsManager>& type) {
    type.Named("Dravix.Services.Monetization.Ads.AdsManager");
}

AdsManager::AdsManager() = default;
AdsManager::~AdsManager() = default;

Promise<> AdsManager::Init() {
    if (!Config().mediationConfig) {
        Engine::Log::Warning("Didn't find any mediation provider");
    } else if (Config().adMobAndroidId.empty()) {
        throw std::runtime_error(
            "ADS CONFIG : NO ADMOB ID FOUND FOR ANDROID. PLEASE SETUP YOUR ADS CONFIG CORRECTLY :)");
    }
    // After a completed call, later ones share its result, so the provider and its listeners are
    // not set up again. The settings check above still runs each time.
    if (_initResult) return *_initResult;

    DefineProvider();
    BindToProviderEvents();
    // The banner is hidden but remembered. ReDisplayBanner() shows nothing while no-ads is on, and
    // can bring it back if that ends.
    NoAdsManager::Instance().OnNoAdsEnabled.Add([this] {
        if (_displayingBanner) HideBanner(true);
    });

    const Consent::CONSENT_TYPE consent = Consent::GDPRManager::Instance().GetUserConsent(Consent::CONSENT_TARGET::ADS);
    _adsProvider->SetUserConsent(consent == Consent::CONSENT_TYPE::ACCEPTED);
    AdsEvents::InitializeAdProvider(INIT_STATE::START, _adsProvider->Name());
    // Comes after the binding and the consent, so that an event raised within this call is heard
    // and the provider knows the player's choice before it starts.
    _adsProvider->Init(*this);

    _initResult = _adsInitPromise.Then([this] { return Preload(); }).Catch([](const std::exception& error) {
        Engine::Log::Error(error.what());
    });
    return *_initResult;
}

const AdsConfigProvider& AdsManager::Config() const {
    return AdsConfigProvider::Instance();
}

bool AdsManager::IsRewardedReady() const {
    return Mechanism(AD_TYPE::REWARDED).IsAdReady();
}

bool AdsManager::IsInterstitialReady() const {
    return Mechanism(AD_TYPE::INTERSTITIAL).IsAdReady();
}

bool AdsManager::IsConditionalDisplay() const {
    // With the default of 30, an ad seen at 100 holds back conditional interstitials until 130,
    // when the test passes. As lastTimeAdsSeen begins at 0, the first wait counts from the timer's
    // zero.
    return GameTimer::GetTime() - lastTimeAdsSeen >= Config().timeBetweenAds;
}

void AdsManager::ResetCounter() {
    lastTimeAdsSeen = GameTimer::GetTime();
}

Promise<bool> AdsManager::DisplayInterstitial(std::string location, bool conditionalDisplay, bool loadingScreen) {
    return _adsInitPromise.Then([=, this] {
        // Checked once the provider has started and not at the time of the call, so a request that
        // had to wait is judged by the state of that later moment. The interval matters only when
        // conditionalDisplay is set.
        if (NoAdsManager::IsNoAdsEnabled() || (conditionalDisplay && !IsConditionalDisplay())) {
            return Promise<bool>::Resolved(false);
        }
        return Mechanism(AD_TYPE::INTERSTITIAL).DisplayAd(location, loadingScreen);
    });
}

Promise<bool> AdsManager::DisplayRewarded(std::string location, std::function<void()> rewardCallback,
                                          bool loadingScreen) {
    // The callback stays in the map until a reward for its location is paid or a later request
    // replaces it, even when no ad is shown.
    _rewardedCallback[location] = std::move(rewardCallback);
    return _adsInitPromise.Then([=, this] {
        AdTypeMechanism& mechanism = Mechanism(AD_TYPE::REWARDED);
        // An ad that is under way pays for what it was asked for.
        if (!mechanism.IsDisplayPending()) _rewarded = {.location = location};
        // During a pending display this returns the promise of the ad under way. A request for
        // "shop" during an ad for "level" therefore ends with that ad, and "level" is the location
        // that is paid.
        return mechanism.DisplayAd(location, loadingScreen);
    });
}

Promise<bool> AdsManager::DisplayBanner() {
    return _adsInitPromise.Then([this] {
        if (NoAdsManager::IsNoAdsEnabled()) return Promise<bool>::Resolved(false);
        // The flag and the background follow the request and do not wait for the banner to appear.
        SetDisplayingBanner(true);
        return Mechanism(AD_TYPE::BANNER).DisplayAd({}, false);
    });
}

Promise<bool> AdsManager::ReDisplayBanner() {
    return _wasDisplayingBanner && !NoAdsManager::IsNoAdsEnabled() ? DisplayBanner() : Promise<bool>::Resolved(false);
}

void AdsManager::HideBanner(bool saveIfWasDisplaying) {
    _adsInitPromise.Then([this, saveIfWasDisplaying] {
        // Worked out before the next line clears _displayingBanner. A second call with true finds
        // that flag false but keeps the memory through _wasDisplayingBanner, while a call with
        // false forgets the banner.
        _wasDisplayingBanner = saveIfWasDisplaying && (_displayingBanner || _wasDisplayingBanner);
        SetDisplayingBanner(false);
        Mechanism(AD_TYPE::BANNER).CloseAd();
    });
}

void AdsManager::SetDisplayingBanner(bool displaying) {
    _displayingBanner = displaying;
    if (const auto background = BannerBackgroundBehaviour::Instance()) background->SetActive(displaying);
}

void AdsManager::DefineProvider() {
    const Shell::TypesGetter::TypeList types = Shell::TypesGetter::GetTypesThatInheritFrom<IAdsProvider>();
    if (types.empty()) throw std::runtime_error("YOU HAVE NO PROVIDER BRIDGE IMPORTED");
    if (types.size() > 1) {
        Engine::Log::Warning(
            "YOU HAVE MORE THAN ONE PROVIDER BRIDGE. Please be sure to clean you project. On device, the provider that "
            "will be used is : " +
            types.front()->fullName);
    }
    _adsProvider = types.front()->Create<IAdsProvider>();

    // They listen first, so they are up to date by the time that anyone else hears of an event.
    providerMechanisms[AD_TYPE::REWARDED] = std::make_unique<RewardedTypeMechanism>(*_adsProvider);
    providerMechanisms[AD_TYPE::INTERSTITIAL] = std::make_unique<InterstitialTypeMechanism>(*_adsProvider);
    providerMechanisms[AD_TYPE::BANNER] = std::make_unique<BannerTypeMechanism>(*_adsProvider);
}

void AdsManager::BindToProviderEvents() {
    IAdsProvider& provider = *_adsProvider;
    // Passes an event of the provider on to the manager's event of the same name. One member
    // pointer fits both, as both have the AdTypeEvents members. For an event without arguments the
    // pack is empty, and Outcome() gives "success".
    const auto relay = [&]<class... Error>(const char* name, Engine::Event<Error...> AdTypeEvents::*event) {
        (provider.*event).Add([this, name, event](const Error&... error) {
            LogEvent(name, Outcome(error...));
            (this->*event).Raise(error...);
        });
    };
    provider.ProviderInitialized.Add([this](bool success) { OnProviderInitialized(success); });
    relay("BannerLoaded", &AdTypeEvents::BannerLoaded);
    relay("BannerHidden", &AdTypeEvents::BannerHidden);
    relay("BannerShown", &AdTypeEvents::BannerShown);
    relay("InterstitialLoaded", &AdTypeEvents::InterstitialLoaded);
    relay("InterstitialClosed", &AdTypeEvents::InterstitialClosed);
    relay("InterstitialStarted", &AdTypeEvents::InterstitialStarted);
    relay("RewardedLoaded", &AdTypeEvents::RewardedLoaded);
    relay("RewardedStarted", &AdTypeEvents::RewardedStarted);
    provider.InterstitialClosed.Add([this](const std::string& error) {
        // A close with an error leaves the counter as it was, so a failed interstitial does not
        // put off the next one.
        if (error.empty()) ResetCounter();
    });
    // This event has no relay, because OnRewardedClosed() raises it itself once it has dealt with
    // the reward.
    provider.RewardedClosed.Add([this](const std::string& error) { OnRewardedClosed(error); });
    provider.RewardedRewarded.Add([this] { OnRewardEarned(); });
    // The manager listens to its own event, so the close handler and the reward handler both pay
    // through this one path.
    RewardedRewarded.Add([this](const std::string& location) { PayReward(location); });
}

Promise<> AdsManager::Preload() {
    std::vector<Promise<bool>> awaited;
    for (const auto& [type, preloading] : {std::pair(AD_TYPE::INTERSTITIAL, Config().interstitialPreloadingType),
                                           std::pair(AD_TYPE::REWARDED, Config().rewardedPreloadingType)}) {
        // With both types at the default PRELOADING, both loads start but the list stays empty, so
        // neither is waited for.
        if (preloading == PreloadingType::NO_PRELOADING) continue;
        const Promise<bool> load = Mechanism(type).LoadAd();
        if (preloading == PreloadingType::PRELOADING_AND_WAITING) awaited.push_back(load);
    }
    // The results are dropped, so a load that ends in false does not count as a failed start.
    return Promise<bool>::All(awaited).Then([] {});
}

void AdsManager::LogEvent(std::string_view event, std::string_view message) const {
    Shell::ShellLog::Log(Shell::LogSource::Ads, fmt::format("[{}]: {} => {}", _adsProvider->Name(), event, message));
}

void AdsManager::OnProviderInitialized(bool success) {
    LogEvent("ProviderInitialized", success ? "success : True" : "success : False");
    AdsEvents::InitializeAdProvider(success ? INIT_STATE::DONE : INIT_STATE::FAILED, _adsProvider->Name());
    // Resolved after a failed start too, so the calls that wait for it go on in either case.
    _adsInitPromise.Resolve();
}

void AdsManager::OnRewardedClosed(const std::string& error) {
    LogEvent("RewardedClosed", Outcome(error));
    _rewarded.wasClosed = true;
    if (_rewarded.wasRewarded) {
        RewardedRewarded.Raise(std::string(_rewarded.location));  // A copy: the callback may ask for another ad.
    } else if (error.empty()) {
        _rewarded.closeEventTime = GameTimer::GetTime();
        // The reward now has 5 seconds to come before the skip is reported. One that comes after 7
        // is still paid, but the skipped event has gone out by then. The action copies the
        // location, as _rewarded may belong to another request when it runs.
        _rewardedSkippedSequence =
            Shell::Sequence::Create().AddDelay(REWARDED_SKIPPED_TIME).AddAction([location = _rewarded.location] {
                AdsEvents::SkippedAd(AD_TYPE::REWARDED, location);
            });
        _rewardedSkippedSequence.Run();
    }
    // Raised last, so that a reward which came before the close is paid by the time listeners hear
    // of it.
    RewardedClosed.Raise(error);
}

void AdsManager::OnRewardEarned() {
    LogEvent("RewardedRewarded", Outcome());
    _rewarded.wasRewarded = true;
    // The value is -1 when no clean close has come yet. A reward 2 seconds after such a close
    // gives 2.
    const double delay = _rewarded.closeEventTime ? GameTimer::GetTime() - *_rewarded.closeEventTime : -1;
    AdsEvents::SuccessDisplayAd(AD_TYPE::REWARDED, _rewarded.location,
                                {{"rewardedEventDelay", static_cast<float>(delay)}});
    if (_rewardedSkippedSequence.IsRunning()) _rewardedSkippedSequence.StopNow();
    // If the ad is still open, nothing is paid here and OnRewardedClosed() raises the event later.
    if (_rewarded.wasClosed) RewardedRewarded.Raise(std::string(_rewarded.location));
}

void AdsManager::PayReward(const std::string& location) {
    // A paid reward also puts off the next conditional interstitial.
    ResetCounter();
    // Taken out of the map before it runs, so it pays once and may itself store a new callback for
    // the same location.
    const auto callback = _rewardedCallback.extract(location);
    // The second test is for a request made without a callback, as calling an empty std::function
    // throws.
    if (callback && callback.mapped()) callback.mapped()();
}

}  // namespace Dravix::Ads
