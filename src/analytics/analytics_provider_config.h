#pragma once

#include <memory>
#include <vector>

#include "analytics/analytics_config_template.h"

namespace Dravix::Analytics {

/// The settings of all the providers: the resource "Analytics/AnalyticsConfig".
class AnalyticsProviderConfig final : public Engine::Asset {
public:
    using Entries = std::vector<std::shared_ptr<AnalyticsConfigTemplate>>;

    static void Describe(Engine::TypeBuilder<AnalyticsProviderConfig>& type);

    static constexpr const char* filePath = "Analytics";
    static constexpr const char* fileName = "AnalyticsConfig";

    /// Loaded and set up on first use.
    static AnalyticsProviderConfig& Instance();

    Entries configurations;

    /// Leaves exactly one entry of each registered kind, sorted by name. A kind that is not listed is taken from
    /// the loaded assets, or else has its defaults.
    void SetupConfiguration() { configurations = GetTypesOfAnalyticsConfig(); }

private:
    Entries GetTypesOfAnalyticsConfig() const;
};

}  // namespace Dravix::Analytics
