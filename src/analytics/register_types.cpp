#include "analytics/register_types.h"

#include "analytics/analytics_provider_config.h"
#include "analytics/provider_configs.h"
#include "engine/reflect/type_builder.h"

namespace Dravix::Analytics {

void RegisterTypes() {
    Engine::Register<AnalyticsProviderConfig, AdjustAnalyticsConfig, AmplitudeAnalyticsConfig, FacebookAnalyticsConfig,
                     GameAnalyticsConfig, GoogleTelvantiConfig, EditorAnalyticsProviderConfiguration,
                     FirebaseAnalyticsConfig, TenjinAnalyticsConfig, WebGLAnalyticsConfig>();
}

}  // namespace Dravix::Analytics
