/*
 * Registers the analytics types with the reflection system in two steps: the settings types alone,
 * or those together with the providers. A caller needs only one of the two functions, as the
 * larger one calls the smaller.
 */
#include "analytics/register_types.h"

#include "analytics/analytics_provider_config.h"
#include "analytics/provider_configs.h"
#include "analytics/providers/adjust_provider.h"
#include "analytics/providers/amplitude_provider.h"
#include "analytics/providers/facebook_analytics.h"
#include "analytics/providers/game_analytics_provider.h"
#include "analytics/studio/google_telvanti.h"
#include "analytics/studio/pub_sub_settings.h"
#include "engine/reflect/type_builder.h"

namespace Dravix::Analytics {

void RegisterSettingsTypes() {
    Engine::Register<AnalyticsProviderConfig, AdjustAnalyticsConfig, AmplitudeAnalyticsConfig, FacebookAnalyticsConfig,
                     GameAnalyticsConfig, GoogleTelvantiConfig, EditorAnalyticsProviderConfiguration,
                     FirebaseAnalyticsConfig, TenjinAnalyticsConfig, WebGLAnalyticsConfig, PubSubSettings>();
}

void RegisterTypes() {
    RegisterSettingsTypes();
    // A new provider has to be added to this list, and its settings type to the one above.
    Engine::Register<AdjustProvider, AmplitudeProvider, FacebookAnalytics, GameAnalyticsProvider, GoogleTelvanti>();
}

}  // namespace Dravix::Analytics
