/*
 * Ties the name of each publisher setting to the member that holds it, for the reflection code.
 */
#include "analytics/studio/pub_sub_settings.h"

#include "engine/reflect/type_builder.h"

namespace Dravix::Analytics {

void PubSubSettings::Describe(Engine::TypeBuilder<PubSubSettings>& type) {
    // The key file's path has no field here, as KeyFile() builds it from projectId.
    type.Field("projectId", &PubSubSettings::projectId)
        .Field("endpoint", &PubSubSettings::endpoint)
        .Field("tokenEndpoint", &PubSubSettings::tokenEndpoint)
        .Field("scope", &PubSubSettings::scope)
        .Field("serviceAccount", &PubSubSettings::serviceAccount)
        .Field("keyPassword", &PubSubSettings::keyPassword);
}

}  // namespace Dravix::Analytics
