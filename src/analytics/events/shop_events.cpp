/*
 * Builds the shop's events and hands each one straight to the analytics center as a game play
 * event. Nothing is stored here, and no call depends on an earlier one.
 */
#include "analytics/events/shop_events.h"

#include "analytics/analytics_center.h"

namespace Dravix::Analytics::ShopEvents {

using AnalyticsCenter::SendGamePlayEvent;

void Resources(const std::string& kind, const std::string& name, int amount, const std::string& itemType,
               const std::string& itemId) {
    // The kind becomes part of the event's name, so a kind "spent" gives "resources spent". The
    // event's value stays 1, and the quantity travels as the "amount" parameter.
    SendGamePlayEvent("resources " + kind, 1,
                      {{"name", name}, {"amount", amount}, {"itemType", itemType}, {"itemId", itemId}});
}

void TryBuy(const std::string& item) {
    SendGamePlayEvent("try buy", 1, {{"item", item}});
}

void Buy(const std::string& item) {
    SendGamePlayEvent("buy", 1, {{"item", item}});
}

void ErrorBuy(const std::string& item, const std::string& reason) {
    SendGamePlayEvent("error buy", 1, {{"item", item}, {"reason", reason}});
}

void Unlock(const std::string& type, const std::string& name) {
    SendGamePlayEvent("unlock", 1, {{"type", type}, {"name", name}});
}

}  // namespace Dravix::Analytics::ShopEvents
