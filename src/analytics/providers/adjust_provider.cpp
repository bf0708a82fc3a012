/*
 * Launches the Adjust SDK on a scene object of its own and turns each purchase into one Adjust
 * revenue event. Launching and being ready are separate: Start reports success at once, while
 * IsReady asks the SDK, so a purchase made in between can wait in the ProviderQueue.
 */
#include "analytics/providers/adjust_provider.h"

#include "analytics/provider_configs.h"
#include "engine/core/per_run.h"
#include "engine/scene/scene_object.h"
#include "platform/analytics/adjust_sdk.h"

namespace Dravix::Analytics {

using Engine::Service;
using Platform::AdjustSdk;

bool AdjustProvider::IsReady() const {
    return Service<AdjustSdk>().IsEnabled();
}

// The revenue is the total of the purchase, while "unit_price" keeps the price of one item: two
// items at 1.99 give a revenue of 3.98. The callback parameters are passed as text, hence
// ValueText.
void AdjustProvider::SendTransaction(const Transaction& transaction) {
    Service<AdjustSdk>().TrackEvent({.token = Configuration<AdjustAnalyticsConfig>().AdjustIAPEventTokenAndroid,
                                     .callbackParameters = {{"product_id", transaction.productId},
                                                            {"quantity", ValueText(transaction.quantity)},
                                                            {"unit_price", ValueText(transaction.unitPrice)}},
                                     .revenue = transaction.unitPrice * transaction.quantity,
                                     .currency = transaction.currencyCode,
                                     .transactionId = transaction.transactionId});
}

bool AdjustProvider::Start() {
    using enum AdjustSdk::Environment;
    const auto& config = Configuration<AdjustAnalyticsConfig>();
    // The SDK is attached to its host before it is launched. The host is kept across scenes so
    // that a scene change does not take it away.
    Engine::SceneObject& host = Engine::SceneObject::Create(Name());
    host.KeepAcrossScenes();
    Service<AdjustSdk>().AttachTo(host);
    Service<AdjustSdk>().Launch({.appToken = config.AdjustAppTokenAndroid,
                                 .environment = config.ForProduction ? Production : Sandbox,
                                 .verboseLog = true,
                                 .sendInBackground = true,
                                 .eventBuffering = true,
                                 .launchDeferredDeepLinks = true});
    return true;
}

}  // namespace Dravix::Analytics
