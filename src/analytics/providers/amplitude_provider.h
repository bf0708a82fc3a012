#pragma once

#include "analytics/analytics_provider.h"

namespace Dravix::Analytics {

/// Reports to Amplitude: events without their value, purchases and user properties. It needs an API key.
class AmplitudeProvider final : public IAnalyticsProvider {
public:
    std::string Name() const override { return ProvidersNaming::AMPLITUDE; }
    bool IsReady() const override { return _isStarted; }
    void SendEvent(const std::string& key, float value, EventParameters parameters) override;
    void SendTransaction(const Transaction& transaction) override;
    void SetUserProperty(const std::string& name, const EventValue& value) override;

private:
    bool Start() override;

    bool _isStarted = false;
};

}  // namespace Dravix::Analytics
