/*
 * Describes the popup's settings to the engine and loads them on first use, one copy for each run.
 */
#include "consent/gdpr/gdpr_config.h"

#include "consent/popup/dravix_gdpr_pop_up.h"
#include "engine/content/resources.h"
#include "engine/reflect/type_builder.h"

namespace Dravix::Consent {

void GDPRConfig::Describe(Engine::TypeBuilder<GDPRConfig>& type) {
    type.Field("PopUpTemplate", &GDPRConfig::PopUpTemplate).Field("linkToPrivacy", &GDPRConfig::linkToPrivacy);
}

GDPRConfig& GDPRConfig::Instance() {
    auto& instance = Engine::PerRun<std::shared_ptr<GDPRConfig>>();
    // The path is "GDPR/GDPRConfig". Later calls in the run return the same object.
    if (!instance) instance = Engine::Resources::LoadOrDefault<GDPRConfig>(std::string(filePath) + "/" + fileName);
    return *instance;
}

}  // namespace Dravix::Consent
