#pragma once

#include <string>

/// What the shop reports to analytics.
namespace Dravix::Shop::ShopAnalyticsEvents {

void OpenShop();
/// With the seconds since it was opened.
void CloseShop();
void UnlockedItem(const std::string& id, int unlockedCount);
void SelectedItem(const std::string& categoryName, const std::string& id);

}  // namespace Dravix::Shop::ShopAnalyticsEvents
