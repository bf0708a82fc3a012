#pragma once

#include <string>

#include "engine/core/event.h"

namespace Platform {

/// The SDK that fetches and shows ads. It answers through its events, on the main thread.
class MediationSdk {
public:
    enum class Format { Interstitial, Rewarded };
    enum class BannerPlace { BottomCenter, TopCenter };

    /// Whether the user is where consent must be asked for.
    enum class ConsentDialogState { Unknown, Applies, DoesNotApply };

    using AdEvent = Engine::Event<std::string>;            ///< With the ad unit.
    using FailureEvent = Engine::Event<std::string, int>;  ///< With the ad unit and an error code.

    struct FullScreenEvents {
        AdEvent loaded;
        FailureEvent loadFailed;
        AdEvent displayed;
        FailureEvent failedToDisplay;
        AdEvent hidden;
    };

    struct BannerEvents {
        AdEvent loaded;
        FailureEvent loadFailed;
        AdEvent expanded;
        AdEvent collapsed;
    };

    virtual ~MediationSdk() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void Initialize() = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual void SetAgeRestricted(bool restricted) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetUserConsent(bool consent) = 0;

    virtual void Load(Format format, const std::string& adUnit) = 0;
    virtual bool IsReady(Format format, const std::string& adUnit) const = 0;
    virtual void Show(Format format, const std::string& adUnit) = 0;

    virtual void CreateBanner(const std::string& adUnit, BannerPlace place) = 0;
    virtual void ShowBanner(const std::string& adUnit) = 0;
    virtual void HideBanner(const std::string& adUnit) = 0;

    FullScreenEvents& EventsOf(Format format) { return format == Format::Rewarded ? rewarded : interstitial; }

    Engine::Event<ConsentDialogState> initialized;
    FullScreenEvents interstitial;
    FullScreenEvents rewarded;
    AdEvent rewardReceived;  ///< Before or after the rewarded ad is hidden.
    BannerEvents banner;
};

}  // namespace Platform
