/*
 * Registers the four fields of a provider's settings entry by name; the names are plain strings,
 * so renaming a member leaves them as they are.
 */
#include "analytics/analytics_config_template.h"

#include "engine/reflect/type_builder.h"

namespace Dravix::Analytics {

void AnalyticsConfigTemplate::Describe(Engine::TypeBuilder<AnalyticsConfigTemplate>& type) {
    type.Field("name", &AnalyticsConfigTemplate::_name)
        .Field("linkToMenu", &AnalyticsConfigTemplate::_linkToMenu)
        .Field("useForGamePlay", &AnalyticsConfigTemplate::_useForGamePlay)
        .Field("useForUA", &AnalyticsConfigTemplate::_useForUA);
}

}  // namespace Dravix::Analytics
