/*
 * Carries one type of ad through load, display and close, and reaches the provider through
 * _pointers. Failed loads go to the back-off, which calls RetryLoad(). A display uses the ready ad
 * or waits briefly behind a loading screen, and its end starts the next load. Callers share the
 * work under way through the promises _loadingAd and _displayAd.
 */
#include "ads/mechanisms/ad_type_mechanism.h"

#include "ads/ads_config_provider.h"
#include "ads/ads_events.h"
#include "ads/providers/ads_provider.h"
#include "engine/core/log.h"
#include "shell/core/runtime/game_timer.h"

namespace Dravix::Ads {

using Engine::Promise;
using Shell::GameTimer;
using Shell::Sequence;

namespace {

constexpr float kFirstRetrySeconds = 0.5f;
constexpr float kRetryFactor = 2;
constexpr int kMostAttempts = 6;
constexpr float kLateLoadSeconds = 2;

}  // namespace

AdTypeMechanism::AdTypeMechanism(AD_TYPE type, IAdsProvider& provider, Pointers pointers)
    : _selfType(type),
      _pointers(std::move(pointers)),
      _loadingBackOff([this](int index) { RetryLoad(index); }, kFirstRetrySeconds, kRetryFactor, kMostAttempts) {
    provider.RegisterMechanism(*this);
    _pointers.loaded.Add([this](const std::string& error) { OnAdLoaded(error); });
    _pointers.closed.Add([this](const std::string& error) { OnAdClosed(error); });
    _pointers.shown.Add([this] { Shown.Raise(); });
}

Promise<bool> AdTypeMechanism::LoadAd() {
    if (_isAdReady) return Promise<bool>::Resolved(true);
    // A failed first attempt settles this promise, so a call made between retries starts a new
    // load and resets the back-off.
    if (_loadingAd.IsPending()) return _loadingAd;

    AdsEvents::StartLoadAd(_selfType);
    _loadingBackOff.Reset();
    _isInBackoff = false;
    _startLoadTime = GameTimer::GetTime();
    _timeoutSequence =
        Sequence::Create().AddRealTimeDelay(TIMEOUT_TIME).AddAction([this] { AdsEvents::TimeoutLoadAd(_selfType); });
    _timeoutSequence->Run();

    // Replaced before load(), so that an answer given within that call settles the new promise.
    // The local copy is returned because StartDisplayAd() may have replaced _loadingAd by then.
    Promise<bool> loading = _loadingAd = Promise<bool>();
    _pointers.load();
    return loading;
}

void AdTypeMechanism::RetryLoad(int index) {
    AdsEvents::RetryLoadAd(_selfType, index);
    _isInBackoff = true;
    _pointers.load();
}

void AdTypeMechanism::OnAdLoaded(const std::string& error) {
    Loaded.Raise(error);
    _isAdReady = error.empty();

    if (_timeoutSequence && _timeoutSequence->IsRunning()) _timeoutSequence->StopNow();
    if (!_timeoutSequence && _selfType != AD_TYPE::BANNER) {
        Engine::Log::Warning("AdsManager : No timeout sequence found, this shouldn't happen.");
    }

    const double elapsed = GameTimer::GetTime() - _startLoadTime;
    if (_isAdReady) {
        AdsEvents::SuccessLoadAd(_selfType, elapsed);
        _loadingBackOff.Succeded();
    } else {
        _loadingBackOff.Failed();
        // A first failure sends no event. Only a retry after which the back-off counts as failed
        // is reported.
        if (_isInBackoff && _loadingBackOff.HasFailed()) AdsEvents::FailedLoadAd(_selfType, error, elapsed);
    }
    // Last, as a display that waits for it uses the ad up, and may start the next load.
    _loadingAd.Resolve(_isAdReady);
}

Promise<bool> AdTypeMechanism::DisplayAd(const std::string& location, bool loadingScreen) {
    AdsEvents::ButtonClickedAd(_selfType, location);
    if (IsDisplayPending()) return _displayAd;
    // Set only past the check above, so a request made during a display leaves the running ad's
    // location alone.
    _oldLocation = location;

    if (!_isAdReady) {
        LoadAd();
        // Without a loading screen the answer is false at once, but the load goes on for a later
        // request.
        if (!loadingScreen || !AdsConfigProvider::Instance().loadingScreenTemplate) {
            AdsEvents::NoFillAd(_selfType, location);
            return Promise<bool>::Resolved(false);
        }
    }
    Promise<bool> outcome = BeginDisplay();
    _isAdReady ? StartDisplayAd() : WaitForLateLoad();
    return outcome;
}

Promise<bool> AdTypeMechanism::BeginDisplay() {
    _displayAd = Promise<bool>();
    return _displayAd.Then([this](bool result) {
        // Runs whatever the result, so a failed or abandoned display also leads to a load. If the
        // ad is still ready, LoadAd() has nothing to do.
        LoadAd();
        return result;
    });
}

void AdTypeMechanism::WaitForLateLoad() {
    if (!_loadingScreenInstance) {
        _loadingScreenInstance = &AdsConfigProvider::Instance().loadingScreenTemplate.Instantiate();
    }

    // The action holds the promise of its own display. If that one has ended and another has
    // begun, it finds its own settled and leaves the new one alone.
    const Sequence wait = Sequence::Create().AddRealTimeDelay(kLateLoadSeconds).AddAction([this, display = _displayAd] {
        if (!display.IsPending()) return;
        if (_isAdReady) return StartDisplayAd();
        DestroyLoadingScreen();
        AdsEvents::NoFillAd(_selfType, _oldLocation);
        display.Resolve(false);
    });
    wait.Run();

    LoadAd().Then([this, wait, display = _displayAd](bool loaded) {
        // Once the request has been answered the player is back in the game, and the ad is kept for the next one.
        if (!display.IsPending()) return;
        // The display stays pending here. If a retry succeeds before the 2 seconds are up, the
        // action above still shows the ad, and otherwise it answers false.
        if (!loaded) return DestroyLoadingScreen();
        // Without this the wait could start the same display a second time.
        wait.StopNow();
        StartDisplayAd();
    });
}

void AdTypeMechanism::StartDisplayAd() {
    DestroyLoadingScreen();
    // Cleared together with _loadingAd before display(), so that a close raised within that call
    // lets LoadAd() fetch a new ad and not count the used one as ready.
    _isAdReady = false;
    _loadingAd = Promise<bool>::Resolved(false);
    AdsEvents::StartDisplayAd(_selfType, _oldLocation);
    _pointers.display();
}

void AdTypeMechanism::CloseAd() {
    DestroyLoadingScreen();
    _displayAd.Resolve(false);
    _pointers.close();
}

void AdTypeMechanism::OnAdClosed(const std::string& error) {
    Closed.Raise(error);
    if (!error.empty()) AdsEvents::FailedDisplayAd(_selfType, error, _oldLocation);
    // Resolved last, because a caller may then ask for another ad, which would change _oldLocation
    // before the failure is reported.
    _displayAd.Resolve(error.empty());
}

void AdTypeMechanism::DestroyLoadingScreen() {
    if (_loadingScreenInstance) _loadingScreenInstance->Destroy();
}

}  // namespace Dravix::Ads
