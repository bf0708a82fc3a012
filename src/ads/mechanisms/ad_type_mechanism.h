#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ads/ad_type.h"
#include "ads/ads_delegate.h"
#include "engine/core/promise.h"
#include "engine/core/ref.h"
#include "shell/core/runtime/sequence.h"
#include "shell/core/utilities/exponential_back_off.h"

namespace Engine {
class SceneObject;
}

namespace Dravix::Ads {

class IAdsProvider;

/// Loads and shows one type of ad: one load at a time, with retries, and one display at a time. It lives as long as the
/// run, so its timers and listeners hold it by pointer.
class AdTypeMechanism {
public:
    static constexpr float TIMEOUT_TIME = 30;  ///< Real seconds after which a load is reported as slow. It goes on.

    virtual ~AdTypeMechanism() = default;

    AdsDelegate::AdLoaded Loaded;
    AdsDelegate::AdShown Shown;
    AdsDelegate::AdClosed Closed;

    AD_TYPE Type() const { return _selfType; }
    bool IsAdReady() const { return _isAdReady; }
    /// From a display request until its ad has closed, or it has given up waiting for one.
    bool IsDisplayPending() const { return _displayAd.IsPending(); }

    /// The outcome of the first attempt. A retry may still make the ad ready after a false.
    Engine::Promise<bool> LoadAd();

    /// Whether an ad was shown and closed without an error.
    virtual Engine::Promise<bool> DisplayAd(const std::string& location, bool loadingScreen);
    void CloseAd();

protected:
    /// The provider's operations and events for one type.
    struct Pointers {
        std::function<void()> load;
        std::function<void()> display;
        std::function<void()> close = [] {};
        AdsDelegate::AdLoaded& loaded;
        AdsDelegate::AdClosed& closed;
        AdsDelegate::AdShown& shown;
    };

    AdTypeMechanism(AD_TYPE type, IAdsProvider& provider, Pointers pointers);

    /// Opens a display. The next ad starts loading when it ends.
    Engine::Promise<bool> BeginDisplay();
    void StartDisplayAd();
    virtual void OnAdClosed(const std::string& error);

    bool _isAdReady = false;
    Engine::Promise<bool> _loadingAd = Engine::Promise<bool>::Resolved(false);
    Engine::Promise<bool> _displayAd = Engine::Promise<bool>::Resolved(false);
    std::string _oldLocation;  ///< Of the last display.

private:
    void RetryLoad(int index);
    void OnAdLoaded(const std::string& error);
    void WaitForLateLoad();
    void DestroyLoadingScreen();

    AD_TYPE _selfType;
    Pointers _pointers;
    Engine::Ref<Engine::SceneObject> _loadingScreenInstance;
    double _startLoadTime = 0;
    std::optional<Shell::Sequence> _timeoutSequence;
    Shell::ExponentialBackOff _loadingBackOff;
    bool _isInBackoff = false;
};

}  // namespace Dravix::Ads
