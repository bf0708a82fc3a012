/*
 * Sends events as GameAnalytics design events and purchases as business events. Start puts the SDK
 * on a scene object that outlives scene changes and then initializes it. IsReady is always true,
 * so a queue passes calls on without waiting.
 */
#include "analytics/providers/game_analytics_provider.h"

#include <cmath>

#include "engine/core/per_run.h"
#include "engine/scene/scene_object.h"
#include "platform/analytics/game_analytics_sdk.h"

namespace Dravix::Analytics {

using Engine::Service;
using Platform::GameAnalyticsSdk;

void GameAnalyticsProvider::SendEvent(const std::string& key, float value, EventParameters /*parameters*/) {
    Service<GameAnalyticsSdk>().NewDesignEvent(key, value);
}

void GameAnalyticsProvider::SendTransaction(const Transaction& transaction) {
    // GameAnalytics takes the amount in hundredths of the currency as a whole number. It is
    // rounded because a product such as 19.99 * 100 can land just below 1999 in floating point,
    // and a plain cast would then give 1998.
    Service<GameAnalyticsSdk>().NewBusinessEvent({.currency = transaction.currencyCode,
                                                  .amount = static_cast<int>(std::lround(transaction.unitPrice * 100)),
                                                  .itemType = "IAP",
                                                  .itemId = transaction.productId,
                                                  .cartType = "",
                                                  .receipt = transaction.receipt,
                                                  .signature = transaction.signature});
}

bool GameAnalyticsProvider::Start() {
    Engine::SceneObject& host = Engine::SceneObject::Create("GameAnalytics");
    host.KeepAcrossScenes();
    Service<GameAnalyticsSdk>().AttachTo(host);
    Service<GameAnalyticsSdk>().Initialize();
    return true;
}

}  // namespace Dravix::Analytics
