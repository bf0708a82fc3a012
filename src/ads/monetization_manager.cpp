/*
 * Runs the start-up chain of consent, analytics and ads, and guards the calls that other code
 * makes to those services. The outcome of each guarded start is kept in a ServiceContainer, which
 * the helpers below read before they let a call through. Calls that return a promise are rejected
 * when the ads have not started, the void ones log an error, and the readiness questions just
 * answer false. Once the ads have started, their events are passed on to the manager's own events,
 * so listeners never need the AdsManager.
 */
#include "ads/monetization_manager.h"

#include <optional>

#include "ads/ads_manager.h"
#include "analytics/analytics_center.h"
#include "consent/gdpr/gdpr_manager.h"
#include "engine/core/log.h"
#include "engine/reflect/type_builder.h"
#include "shell/core/log/shell_log.h"

namespace Dravix::Ads {

using Engine::Promise;
using Shell::LogSource;
using Shell::ShellLog;

namespace {

/// Why the service cannot be used, if it cannot.
template <class T>
std::optional<std::string> CheckService(const ServiceContainer<T>& container) {
    // No value means the service can be used. Otherwise the text tells a failed start from one
    // that has not finished.
    if (container.IsCorrectlyInit()) return std::nullopt;
    const bool failed = container.CorrectlyInit == ServiceContainer<T>::kFailed;
    return Engine::TypeOf<T>().fullName + (failed ? "Didn't initialized correctly" : "Not initialized");
}

// For callers that have no promise to reject: the refusal goes to the log and the answer is false.
template <class T>
bool CheckOrLog(const ServiceContainer<T>& container) {
    const std::optional<std::string> refusal = CheckService(container);
    if (refusal) Engine::Log::Error(*refusal);
    return !refusal;
}

// Runs the display before returning or not at all, so the callers' lambdas may capture their
// arguments by reference and move from them.
template <class Display>
Promise<bool> CheckOrReject(const ServiceContainer<AdsManager>& container, Display display) {
    const std::optional<std::string> refusal = CheckService(container);
    return refusal ? Promise<bool>::Rejected(std::runtime_error(*refusal)) : display(container.Service);
}

template <class T>
void MarkFailed(ServiceContainer<T>& container, LogSource source, const std::exception& error) {
    // Recorded as a state of its own, so that the MarkStarted that follows in the chain cannot
    // turn the failure into a success.
    container.CorrectlyInit = ServiceContainer<T>::kFailed;
    ShellLog::LogError(source, std::string("Fail to Init : ") + error.what());
}

/// False when the start has been settled before.
template <class T>
bool MarkStarted(ServiceContainer<T>& container, LogSource source) {
    // After a failure the state is -1, not 0, so the step that runs after the Catch changes
    // nothing here. A second Init is stopped in the same way, because the state is then 1.
    if (container.CorrectlyInit != ServiceContainer<T>::kNotStarted) return false;
    container.CorrectlyInit = ServiceContainer<T>::kStarted;
    ShellLog::Log(source, "Initialized correctly");
    return true;
}

// The listener keeps a reference to the target event, which must live as long as the source can
// raise. Calling this twice for one pair would raise the target twice.
template <class... Args>
void Forward(Engine::Event<Args...>& from, const Engine::Event<Args...>& to) {
    from.Add([&to](const Args&... args) { to.Raise(args...); });
}

}  // namespace

// The container refers to the object that _adsManager owns, so _adsManager has to be declared
// before it in the class.
MonetizationManager::MonetizationManager()
    : _adsManager(std::make_unique<AdsManager>()),
      _adsContainer{*_adsManager},
      _gdprContainer{Consent::GDPRManager::Instance()} {}

// Defined here because the header only declares AdsManager, and unique_ptr needs the complete type
// to delete it.
MonetizationManager::~MonetizationManager() = default;

Promise<bool> MonetizationManager::Init() {
    // Each Catch turns a failure into a recorded state and lets the chain go on. If consent fails,
    // its state becomes kFailed, the ads are still started, and the final answer is false because
    // IsCorrectlyInit needs both.
    return _gdprContainer.Service.Init()
        .Catch([this](const std::exception& error) { MarkFailed(_gdprContainer, LogSource::GDPR, error); })
        .Then([this] {
            MarkStarted(_gdprContainer, LogSource::GDPR);
            Analytics::AnalyticsCenter::Init();
            return _adsContainer.Service.Init();
        })
        .Catch([this](const std::exception& error) { MarkFailed(_adsContainer, LogSource::Ads, error); })
        .Then([this] {
            // MarkStarted is true once at most, which keeps the events from being connected a
            // second time.
            if (MarkStarted(_adsContainer, LogSource::Ads)) SetUpAdsEvents();
            return IsCorrectlyInit();
        });
}

bool MonetizationManager::IsInAppCorrectlyInit() const {
    Engine::Log::Warning("The \"Use IAP\" Symbol is not checked (Dravix > Dravix Admin > Symbols)");
    return false;
}

// Asks without logging, so it can be polled before the start. IsConditionalDisplay, in contrast,
// logs an error when the ads are not ready for use.
bool MonetizationManager::IsRewardedReady() const {
    return IsAdsCorrectlyInit() && _adsContainer.Service.IsRewardedReady();
}

bool MonetizationManager::IsInterstitialReady() const {
    return IsAdsCorrectlyInit() && _adsContainer.Service.IsInterstitialReady();
}

bool MonetizationManager::IsDisplayingBanner() const {
    return IsAdsCorrectlyInit() && _adsContainer.Service.IsDisplayingBanner();
}

bool MonetizationManager::IsConditionalDisplay() const {
    return CheckOrLog(_adsContainer) && _adsContainer.Service.IsConditionalDisplay();
}

Promise<bool> MonetizationManager::DisplayInterstitial(std::string location, bool conditionalDisplay,
                                                       bool loadingScreen) {
    return CheckOrReject(_adsContainer, [&](AdsManager& ads) {
        return ads.DisplayInterstitial(std::move(location), conditionalDisplay, loadingScreen);
    });
}

Promise<bool> MonetizationManager::DisplayRewarded(std::string location, std::function<void()> rewardCallback,
                                                   bool loadingScreen) {
    return CheckOrReject(_adsContainer, [&](AdsManager& ads) {
        return ads.DisplayRewarded(std::move(location), std::move(rewardCallback), loadingScreen);
    });
}

Promise<bool> MonetizationManager::DisplayBanner() {
    // The member function is called on the container's service, and its promise is handed back
    // unchanged.
    return CheckOrReject(_adsContainer, std::mem_fn(&AdsManager::DisplayBanner));
}

Promise<bool> MonetizationManager::ReDisplayBanner() {
    return CheckOrReject(_adsContainer, std::mem_fn(&AdsManager::ReDisplayBanner));
}

void MonetizationManager::HideBanner() {
    if (CheckOrLog(_adsContainer)) _adsContainer.Service.HideBanner(true);
}

// Depends on consent alone, so the popup can still be opened when the ads have failed to start.
void MonetizationManager::DisplayGDPR(const std::string& location) {
    if (CheckOrLog(_gdprContainer)) _gdprContainer.Service.ShowPopUp(location);
}

// Must run once only, since Forward adds a listener with every call. Events that the ads raised
// before this point are not repeated.
void MonetizationManager::SetUpAdsEvents() {
    AdsManager& ads = _adsContainer.Service;
    Forward(ads.BannerLoaded, BannerLoaded);
    Forward(ads.BannerHidden, BannerHidden);
    Forward(ads.BannerShown, BannerShown);
    Forward(ads.InterstitialLoaded, InterstitialLoaded);
    Forward(ads.InterstitialClosed, InterstitialClosed);
    Forward(ads.InterstitialStarted, InterstitialStarted);
    Forward(ads.RewardedLoaded, RewardedLoaded);
    Forward(ads.RewardedClosed, RewardedClosed);
    Forward(ads.RewardedStarted, RewardedStarted);
    Forward(ads.RewardedRewarded, RewardedRewarded);
}

}  // namespace Dravix::Ads
