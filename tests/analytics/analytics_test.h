#pragma once

#include "analytics/analytics_center.h"
#include "analytics/register_types.h"
#include "platform/desktop/desktop_analytics.h"
#include "support/services_test.h"

namespace Dravix::Analytics {

/// A run with all the real providers on the desktop's stand-ins. The center has not been started.
class AnalyticsTest : public Testing::ServicesTest {
protected:
    void Configure() override {
        ServicesTest::Configure();
        RegisterTypes();
        Platform::ProvideDesktopAnalytics();
    }

    /// `entries` is a list in one line.
    void WriteConfig(const std::string& entries) const {
        WriteContent("resources/Analytics/AnalyticsConfig.yaml",
                     "AnalyticsProviderConfig: {configurations: " + entries + "}");
    }
};

}  // namespace Dravix::Analytics
