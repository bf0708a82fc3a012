#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

/// What an analytics SDK takes as a parameter or a user property. The first alternative is null.
using AnalyticsValue = std::variant<std::monostate, bool, int, float, double, std::string>;

using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

/// The double that is written with the float's own digits: 0.1 and not 0.10000000149.
double WithSameDigits(float number);

}  // namespace Platform
