#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ads/ad_type.h"
#include "ads/ads_delegate.h"
#include "engine/core/promise.h"
#include "engine/reflect/describe.h"
#include "shell/core/runtime/sequence.h"

namespace Dravix::Ads {

class AdsConfigProvider;
class AdTypeMechanism;
class IAdsProvider;

/// Drives one mediation provider through a mechanism for each type of ad: it keeps interstitials apart, pays rewards
/// and remembers the banner. A display that is asked for before the provider has started waits for that.
class AdsManager final : public AdsDelegate::ManagerEvents {
public:
    /// Seconds of game time that a reward may come after its ad's close, before the ad counts as skipped.
    static constexpr float REWARDED_SKIPPED_TIME = 5;

    static void Describe(Engine::TypeBuilder<AdsManager>& type);

    AdsManager();
    ~AdsManager();

    /// Resolves when the provider has started and the loads to wait for are over. Throws when the settings lack the
    /// mediation id, or no provider is registered.
    Engine::Promise<> Init();

    const AdsConfigProvider& Config() const;
    bool IsRewardedReady() const;
    bool IsInterstitialReady() const;
    bool IsDisplayingBanner() const { return _displayingBanner; }

    /// Whether the minimum time between interstitials has passed.
    bool IsConditionalDisplay() const;
    void ResetCounter();

    Engine::Promise<bool> DisplayInterstitial(std::string location, bool conditionalDisplay, bool loadingScreen);
    /// The callback replaces an earlier one of its location, and runs once the reward and the close have both come.
    Engine::Promise<bool> DisplayRewarded(std::string location, std::function<void()> rewardCallback,
                                          bool loadingScreen);
    Engine::Promise<bool> DisplayBanner();
    Engine::Promise<bool> ReDisplayBanner();
    void HideBanner(bool saveIfWasDisplaying);

private:
    /// How far the last rewarded ad has got.
    struct RewardedProgress {
        std::string location;
        bool wasClosed = false;
        bool wasRewarded = false;
        std::optional<double> closeEventTime = {};  ///< Of a clean close that came before the reward.
    };

    void DefineProvider();
    void BindToProviderEvents();
    Engine::Promise<> Preload();
    AdTypeMechanism& Mechanism(AD_TYPE type) const { return *providerMechanisms.at(type); }
    void LogEvent(std::string_view event, std::string_view message) const;
    void SetDisplayingBanner(bool displaying);

    void OnProviderInitialized(bool success);
    void OnRewardedClosed(const std::string& error);
    void OnRewardEarned();
    void PayReward(const std::string& location);

    std::shared_ptr<IAdsProvider> _adsProvider;
    std::map<AD_TYPE, std::unique_ptr<AdTypeMechanism>> providerMechanisms;
    Engine::Promise<> _adsInitPromise;  ///< Resolves when the provider has started.
    std::optional<Engine::Promise<>> _initResult;
    double lastTimeAdsSeen = 0;  ///< On the `GameTimer`.

    bool _displayingBanner = false;
    bool _wasDisplayingBanner = false;

    RewardedProgress _rewarded;
    std::map<std::string, std::function<void()>> _rewardedCallback;  ///< By location.
    Shell::Sequence _rewardedSkippedSequence;
};

}  // namespace Dravix::Ads
