#pragma once

#include "analytics/analytics_provider.h"

namespace Dravix::Analytics {

/// Reports to GameAnalytics: events without their parameters, and purchases.
class GameAnalyticsProvider final : public IAnalyticsProvider {
public:
    std::string Name() const override { return "GameAnalytics"; }
    bool IsReady() const override { return true; }
    void SendEvent(const std::string& key, float value, EventParameters parameters) override;
    void SendTransaction(const Transaction& transaction) override;

private:
    bool Start() override;
};

}  // namespace Dravix::Analytics
