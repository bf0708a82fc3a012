#pragma once

#include "analytics/analytics_provider.h"

namespace Dravix::Analytics {

/// Reports purchases to Adjust, which takes no events.
class AdjustProvider final : public IAnalyticsProvider {
public:
    std::string Name() const override { return "Adjust"; }
    bool IsReady() const override;
    void SendEvent(const std::string& /*key*/, float /*value*/, EventParameters /*parameters*/) override {}
    void SendTransaction(const Transaction& transaction) override;

private:
    bool Start() override;
};

}  // namespace Dravix::Analytics
