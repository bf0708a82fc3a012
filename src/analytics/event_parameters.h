#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics/analytics_value.h"
#include "shell/core/collections/ordered_map.h"

namespace Dravix::Analytics {

/// Null (`{}`), a bool, an int, a float, a double or a text.
using EventValue = Platform::AnalyticsValue;

/// `EventParameters{{"name", menu}, {"time", 2.5f}}`
using EventParameters = Shell::OrderedMap<std::string, EventValue>;

/// As in "3", "2.5" and "True". Null is the empty text.
std::string ValueText(const EventValue& value);

void RemoveNulls(EventParameters& parameters);

/// Gives each key the name that `rename` answers. A renamed entry replaces one of that name, or else goes to the end.
void RenameKeys(EventParameters& parameters, std::string (*rename)(std::string));

/// Moves each of these keys that is present to "custom_" + key.
void MoveToCustomKeys(EventParameters& parameters, std::span<const std::string_view> reservedKeys);

/// The keys that the center adds to an event.
namespace EventParametersKeys {

inline constexpr std::string_view MENU = "menu";
inline constexpr std::string_view LEVEL = "level";
inline constexpr std::string_view MODE = "mode";
inline constexpr std::string_view EVENT_OCC = "occurence";  // Spelled as the dashboards know it.
inline constexpr std::string_view DEVICE_ID = "dravix_device_id";

inline constexpr std::array eventReservedKeys = {MENU, LEVEL, MODE, EVENT_OCC};

inline void RenameForbiddenKeys(EventParameters& parameters) {
    MoveToCustomKeys(parameters, eventReservedKeys);
}

}  // namespace EventParametersKeys
}  // namespace Dravix::Analytics
