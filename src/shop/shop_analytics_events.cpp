/*
 * Turns shop actions into analytics events and user properties; OpenShop stores a start time in
 * per-run state, which CloseShop reads to report how long the shop was open.
 */
#include "shop/shop_analytics_events.h"

#include "analytics/analytics_center.h"
#include "engine/core/per_run.h"
#include "shell/core/runtime/game_timer.h"

namespace Dravix::Shop::ShopAnalyticsEvents {

namespace AnalyticsCenter = Analytics::AnalyticsCenter;

namespace {

struct State {
    double lastOpenedMenuTime = 0;
};

}  // namespace

void OpenShop() {
    Engine::PerRun<State>().lastOpenedMenuTime = Shell::GameTimer::GetTime();
    AnalyticsCenter::SendGamePlayEvent("open shop", 1);
}

void CloseShop() {
    // Subtracts as doubles and narrows only the difference, which keeps short visits precise late
    // in a long run: opened at 12.0 and closed at 20.5 sends 8.5.
    const auto seconds = static_cast<float>(Shell::GameTimer::GetTime() - Engine::PerRun<State>().lastOpenedMenuTime);
    AnalyticsCenter::SendGamePlayEvent("close shop", 1, {{"time", seconds}});
}

void UnlockedItem(const std::string& id, int unlockedCount) {
    AnalyticsCenter::SendGamePlayEvent("shop unlocked item", 1, {{"item", id}});
    AnalyticsCenter::SetUserProperty("nb items unlocked", unlockedCount);
}

void SelectedItem(const std::string& categoryName, const std::string& id) {
    AnalyticsCenter::SetUserProperty("shop item " + categoryName, id);
}

}  // namespace Dravix::Shop::ShopAnalyticsEvents
