/*
 * Lists the AppLovin settings by name for the engine's reflection, on top of those of the base
 * type.
 */
#include "ads/providers/applovin_max_config.h"

#include "engine/reflect/type_builder.h"

namespace Dravix::Ads {

// Each name is paired by hand with its member, so a field added to the class stays unknown to
// reflection until it gets a line here.
void ApplovinMAXConfig::Describe(Engine::TypeBuilder<ApplovinMAXConfig>& type) {
    type.Base<AdsConfigTemplate>()
        .Field("sdkKey", &ApplovinMAXConfig::sdkKey)
        .Field("androidRewardedVideoId", &ApplovinMAXConfig::androidRewardedVideoId)
        .Field("androidInterstitialVideoId", &ApplovinMAXConfig::androidInterstitialVideoId)
        .Field("androidBannerId", &ApplovinMAXConfig::androidBannerId)
        .Field("iosRewardedVideoId", &ApplovinMAXConfig::iosRewardedVideoId)
        .Field("iosInterstitialVideoId", &ApplovinMAXConfig::iosInterstitialVideoId)
        .Field("iosBannerId", &ApplovinMAXConfig::iosBannerId)
        .Field("displayIntegrationHelper", &ApplovinMAXConfig::displayIntegrationHelper);
}

}  // namespace Dravix::Ads
