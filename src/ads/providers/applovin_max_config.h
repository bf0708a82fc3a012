#pragma once

#include <string>

#include "ads/ads_config_provider.h"

namespace Dravix::Ads {

/// The key and the ad units of the `ApplovinProvider`.
class ApplovinMAXConfig final : public AdsConfigTemplate {
public:
    static constexpr const char* kName = "AppLovinMAX";

    static void Describe(Engine::TypeBuilder<ApplovinMAXConfig>& type);

    std::string Name() const override { return kName; }

    std::string sdkKey;
    std::string androidRewardedVideoId;
    std::string androidInterstitialVideoId;
    std::string androidBannerId;
    std::string iosRewardedVideoId;
    std::string iosInterstitialVideoId;
    std::string iosBannerId;
    bool displayIntegrationHelper = false;  ///< Opens the SDK's mediation debugger after the start.
};

}  // namespace Dravix::Ads
