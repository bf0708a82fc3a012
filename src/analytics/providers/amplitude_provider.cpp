/*
 * Passes events, purchases and user properties on to the Amplitude SDK once Start has found an API
 * key and initialized it. The flag set at the end of Start is what IsReady returns, so it decides
 * whether a ProviderQueue delivers calls here.
 */
#include "analytics/providers/amplitude_provider.h"

#include "analytics/provider_configs.h"
#include "engine/core/per_run.h"
#include "platform/analytics/amplitude_sdk.h"
#include "shell/core/log/shell_log.h"

namespace Dravix::Analytics {

using Engine::Service;
using Platform::AmplitudeSdk;

void AmplitudeProvider::SendEvent(const std::string& key, float /*value*/, EventParameters parameters) {
    Service<AmplitudeSdk>().LogEvent(key, {parameters.begin(), parameters.end()});
}

void AmplitudeProvider::SendTransaction(const Transaction& transaction) {
    // Price and quantity go separately, and Amplitude multiplies them: two items at 1.99 count as
    // 3.98. The currency has no field of its own in this call, so it travels as an event property.
    Service<AmplitudeSdk>().LogRevenue({.productId = transaction.productId,
                                        .quantity = transaction.quantity,
                                        .price = transaction.unitPrice,
                                        .receipt = transaction.receipt,
                                        .signature = transaction.signature,
                                        .type = "purchase",
                                        .eventProperties = {{"currencyCode", transaction.currencyCode}}});
}

void AmplitudeProvider::SetUserProperty(const std::string& name, const EventValue& value) {
    Service<AmplitudeSdk>().SetUserProperty(name, value);
}

bool AmplitudeProvider::Start() {
    const std::string& apiKey = Configuration<AmplitudeAnalyticsConfig>().amplitudeApiKey;
    // Without a key the SDK is never touched and the provider stays unready, so its queue drops
    // what it is given instead of holding it.
    if (apiKey.empty()) {
        Shell::ShellLog::LogWarning(
            Shell::LogSource::Analytics,
            "No amplitude api key was given. Please go to Dravix > Config > Show Analytics Config, to inform it.");
        return false;
    }
    Service<AmplitudeSdk>().SetLogging(true);
    Service<AmplitudeSdk>().Init(apiKey);
    // Set only after Init, because from here on IsReady lets calls through to the SDK.
    _isStarted = true;
    return true;
}

}  // namespace Dravix::Analytics
