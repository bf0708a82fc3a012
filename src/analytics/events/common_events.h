#pragma once

#include <string>

/// The events of sessions and menus. The first menu of a run counts its session.
namespace Dravix::Analytics::CommonEvents {

inline constexpr const char* CACHE_KEY = "COMMON_EVENTS_CACHEKEY";

/// Closes the menu that was open, even if it is the same one.
void OpenMenu(const std::string& menu);
void CloseMenu(const std::string& menu);
void SessionTimeEvent();

}  // namespace Dravix::Analytics::CommonEvents
