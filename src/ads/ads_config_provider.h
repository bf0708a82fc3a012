#pragma once

#include <memory>
#include <string>

#include "engine/content/asset.h"
#include "engine/content/template.h"
#include "engine/core/enum_names.h"

namespace Dravix::Ads {

enum class PreloadingType { NO_PRELOADING, PRELOADING_AND_WAITING, PRELOADING };

inline Engine::EnumNames<PreloadingType> NamesOf(PreloadingType) {
    return {"NO_PRELOADING", "PRELOADING_AND_WAITING", "PRELOADING"};
}

enum class BannerPosition { BOTTOM, TOP };

inline Engine::EnumNames<BannerPosition> NamesOf(BannerPosition) {
    return {"BOTTOM", "TOP"};
}

/// The base of one mediation service's settings.
class AdsConfigTemplate : public Engine::Asset {
public:
    /// That of the provider which it is for.
    virtual std::string Name() const = 0;
};

/// The settings of the ads, whichever service shows them.
class AdsConfigProvider final : public Engine::Asset {
public:
    static constexpr const char* filePath = "Ads";
    static constexpr const char* fileName = "AdsConfig";

    static void Describe(Engine::TypeBuilder<AdsConfigProvider>& type);
    static AdsConfigProvider& Instance();

    int timeBetweenAds = 30;  ///< The least seconds from one ad to the next interstitial.
    Engine::Template<> loadingScreenTemplate;
    BannerPosition bannerPosition = BannerPosition::BOTTOM;
    PreloadingType rewardedPreloadingType = PreloadingType::PRELOADING;
    PreloadingType interstitialPreloadingType = PreloadingType::PRELOADING;
    std::string adMobAndroidId;
    std::shared_ptr<AdsConfigTemplate> mediationConfig;

    // A settings file may hold these too, but nothing on Android reads them.
    std::string adMobIOSId;
    bool rewardedAvailable = true;
    bool interstitialAvailable = true;
    bool adFinishesWithSuccess = true;
    float loadingTime = 1;
    float displayTime = 3;

    /// The settings of the one registered mediation service. Null, with an error, when there is not exactly one.
    static std::shared_ptr<AdsConfigTemplate> GetMediationConfig();
    void SetupConfiguration() { mediationConfig = GetMediationConfig(); }
};

}  // namespace Dravix::Ads
