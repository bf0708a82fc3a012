/*
 * Loads the ad settings on first use in a run and attaches the settings of the single registered
 * mediation service. Instance() hands out one shared object, and GetMediationConfig() goes back
 * through it to see whether a mediation config is already set.
 */
#include "ads/ads_config_provider.h"

#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/reflect/type_builder.h"
#include "shell/core/reflection/types_getter.h"

namespace Dravix::Ads {
namespace {

std::string ResourcePath(const std::string& file) {
    // filePath is a plain character pointer, so the parentheses build a string first. The settings
    // file becomes "Ads/AdsConfig".
    return AdsConfigProvider::filePath + ("/" + file);
}

}  // namespace

void AdsConfigProvider::Describe(Engine::TypeBuilder<AdsConfigProvider>& type) {
    type.Field("timeBetweenAds", &AdsConfigProvider::timeBetweenAds)
        .Field("loadingScreenTemplate", &AdsConfigProvider::loadingScreenTemplate)
        .Field("bannerPosition", &AdsConfigProvider::bannerPosition)
        .Field("rewardedPreloadingType", &AdsConfigProvider::rewardedPreloadingType)
        .Field("interstitialPreloadingType", &AdsConfigProvider::interstitialPreloadingType)
        .Field("adMobAndroidId", &AdsConfigProvider::adMobAndroidId)
        .Field("mediationConfig", &AdsConfigProvider::mediationConfig)
        .Field("adMobIOSId", &AdsConfigProvider::adMobIOSId)
        .Field("rewardedAvailable", &AdsConfigProvider::rewardedAvailable)
        .Field("interstitialAvailable", &AdsConfigProvider::interstitialAvailable)
        .Field("adFinishesWithSuccess", &AdsConfigProvider::adFinishesWithSuccess)
        .Field("loadingTime", &AdsConfigProvider::loadingTime)
        .Field("displayTime", &AdsConfigProvider::displayTime);
}

AdsConfigProvider& AdsConfigProvider::Instance() {
    auto& instance = Engine::PerRun<std::shared_ptr<AdsConfigProvider>>();
    if (!instance) {
        // The slot has to be filled before SetupConfiguration() runs, because that call can come
        // back into Instance(). An empty slot would then start the load again without end.
        instance = Engine::Resources::LoadOrDefault<AdsConfigProvider>(ResourcePath(fileName));
        instance->SetupConfiguration();
    }
    return *instance;
}

std::shared_ptr<AdsConfigTemplate> AdsConfigProvider::GetMediationConfig() {
    const Shell::TypesGetter::TypeList types = Shell::TypesGetter::GetTypesThatInheritFrom<AdsConfigTemplate>();
    // The null returned here also replaces a mediation config that the file had set, since
    // SetupConfiguration() assigns whatever it gets.
    if (types.size() != 1) {
        Engine::Log::Error(types.empty() ? "There is no Ads provider installed. No configuration can be used"
                                         : "Too many Ads provider are installed. No configuration can be chosen");
        return nullptr;
    }
    // A config that is already set wins, then a stored asset named after the type, then a newly
    // created object.
    if (const auto& current = Instance().mediationConfig) return current;
    const auto stored = Engine::Resources::Load<AdsConfigTemplate>(ResourcePath(types.front()->name));
    return stored ? stored : types.front()->Create<AdsConfigTemplate>();
}

}  // namespace Dravix::Ads
