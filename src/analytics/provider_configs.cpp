/*
 * Tells the reflection system which settings each kind of entry adds to those of
 * AnalyticsConfigTemplate. Each description names the base first and then pairs a text name with a
 * member.
 */
#include "analytics/provider_configs.h"

#include "engine/reflect/type_builder.h"

namespace Dravix::Analytics {

// The quoted name is separate from the C++ member beside it. Renaming the member leaves the
// described name as it was until the string is changed too.
void AdjustAnalyticsConfig::Describe(Engine::TypeBuilder<AdjustAnalyticsConfig>& type) {
    type.Base<AnalyticsConfigTemplate>()
        .Field("ForProduction", &AdjustAnalyticsConfig::ForProduction)
        .Field("AdjustAppTokenIOS", &AdjustAnalyticsConfig::AdjustAppTokenIOS)
        .Field("AdjustIAPEventTokenIOS", &AdjustAnalyticsConfig::AdjustIAPEventTokenIOS)
        .Field("AdjustAppTokenAndroid", &AdjustAnalyticsConfig::AdjustAppTokenAndroid)
        .Field("AdjustIAPEventTokenAndroid", &AdjustAnalyticsConfig::AdjustIAPEventTokenAndroid);
}

void AmplitudeAnalyticsConfig::Describe(Engine::TypeBuilder<AmplitudeAnalyticsConfig>& type) {
    type.Base<AnalyticsConfigTemplate>().Field("amplitudeApiKey", &AmplitudeAnalyticsConfig::amplitudeApiKey);
}

void GoogleTelvantiConfig::Describe(Engine::TypeBuilder<GoogleTelvantiConfig>& type) {
    type.Base<AnalyticsConfigTemplate>().Field("debugLogEvents", &GoogleTelvantiConfig::debugLogEvents);
}

}  // namespace Dravix::Analytics
