/*
 * Keeps a provider's mechanisms by ad type and picks the settings that belong to it.
 */
#include "ads/providers/ads_provider.h"

#include "ads/ads_config_provider.h"
#include "ads/ads_manager.h"
#include "ads/mechanisms/ad_type_mechanism.h"
#include "engine/core/log.h"
#include "shell/core/text/ascii.h"

namespace Dravix::Ads {

void IAdsProvider::RegisterMechanism(AdTypeMechanism& mechanism) {
    _mechanisms.emplace(mechanism.Type(), &mechanism);
}

void IAdsProvider::SetupConfigurations(const AdsManager& manager) {
    // Points into the manager, which must outlive the provider's use of it.
    GenericConfiguration = &manager.Config();
    const std::shared_ptr<AdsConfigTemplate>& mediation = GenericConfiguration->mediationConfig;
    // Letter case is ignored. Without a match SpecificConfiguration is not set, and the provider
    // has to cope.
    if (mediation && Shell::EqualsIgnoringCase(mediation->Name(), Name())) {
        SpecificConfiguration = mediation;
    } else if (Name() != "EditorAds") {
        Engine::Log::Warning("Couldn't retrieve configuration for " + Name());
    }
}

}  // namespace Dravix::Ads
