/*
 * Defines the interface through which the program sends events, revenue and user properties to
 * Amplitude, apart from any platform's implementation.
 */
#pragma once

#include <string>

#include "platform/analytics/analytics_value.h"

namespace Platform {

/// The Amplitude analytics SDK.
class AmplitudeSdk {
public:
    struct Revenue {
        std::string productId;
        // The caller must set this, since the default is 0 and not 1. Three units at 1.99 are
        // quantity 3 and price 1.99, not 5.97.
        int quantity = 0;
        double price = 0;  ///< Of one unit.
        std::string receipt;
        std::string signature;
        std::string type;
        AnalyticsParameters eventProperties;
    };

    virtual ~AmplitudeSdk() = default;

    virtual void SetLogging(bool on) = 0;
    virtual void Init(const std::string& apiKey) = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    virtual void LogRevenue(const Revenue& revenue) = 0;
    virtual void SetUserProperty(const std::string& name, const AnalyticsValue& value) = 0;
};

}  // namespace Platform
