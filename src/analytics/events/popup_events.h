#pragma once

#include <string>

#include "analytics/analytics_center.h"

/// The event of a popup that is shown.
namespace Dravix::Analytics::PopupEvents {

inline void ShowPopup(const std::string& name, const std::string& location) {
    AnalyticsCenter::SendGamePlayEvent("show popup", 1, {{"name", name}, {"location", location}});
}

inline void ShowRatingPopUp(const std::string& location) {
    ShowPopup("rating", location);
}

}  // namespace Dravix::Analytics::PopupEvents
