/*
 * Forwards events and purchases to the Facebook SDK, whose initialization is left to FbWraper.
 * Start only sets that going. Readiness is read from the SDK each time, so calls made before it
 * has finished wait in the ProviderQueue.
 */
#include "analytics/providers/facebook_analytics.h"

#include "analytics/providers/fb_wraper.h"
#include "platform/analytics/facebook_sdk.h"

namespace Dravix::Analytics {

using Engine::Service;
using Platform::FacebookSdk;

bool FacebookAnalytics::IsReady() const {
    return Service<FacebookSdk>().IsInitialized();
}

void FacebookAnalytics::SendEvent(const std::string& key, float value, EventParameters parameters) {
    Service<FacebookSdk>().LogAppEvent(key, value, {parameters.begin(), parameters.end()});
}

void FacebookAnalytics::SendTransaction(const Transaction& transaction) {
    Service<FacebookSdk>().LogPurchase(static_cast<float>(transaction.unitPrice), transaction.currencyCode,
                                       {{"productId", transaction.productId},
                                        {"quantity", transaction.quantity},
                                        {"unitPrice", transaction.unitPrice},
                                        {"transactionId", transaction.transactionId},
                                        {"receipt", transaction.receipt},
                                        {"signature", transaction.signature}});
}

bool FacebookAnalytics::Start() {
    // The first call creates the FbWraper singleton, whose constructor initializes the SDK. True
    // here means started, not ready: it lets the queue wait for IsReady instead of dropping calls.
    FbWraper::Init();
    return true;
}

}  // namespace Dravix::Analytics
