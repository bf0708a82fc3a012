#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

/// What an analytics SDK takes as a parameter or a user property. The first alternative is null.
using AnalyticsValue = std::variant<std::monostate, bool, int, float, double, std::string>;

using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

}  // namespace Platform
