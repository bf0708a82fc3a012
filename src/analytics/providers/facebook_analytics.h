#pragma once

#include "analytics/analytics_provider.h"

namespace Dravix::Analytics {

/// Reports events and purchases to Facebook. It becomes ready some time after its start, with the SDK.
class FacebookAnalytics final : public IAnalyticsProvider {
public:
    std::string Name() const override { return "Facebook"; }
    bool IsReady() const override;
    void SendEvent(const std::string& key, float value, EventParameters parameters) override;
    void SendTransaction(const Transaction& transaction) override;

private:
    bool Start() override;
};

}  // namespace Dravix::Analytics
