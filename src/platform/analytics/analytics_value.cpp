/*
 * Widens a float to a double by way of its decimal text.
 */
#include "platform/analytics/analytics_value.h"

#include <charconv>

#include "engine/reflect/value_text.h"

namespace Platform {

double WithSameDigits(float number) {
    const std::string digits = Engine::TextOf(number);
    // The plain conversion is the fallback: from_chars leaves the result untouched when it cannot
    // parse the text.
    double result = number;
    std::from_chars(digits.data(), digits.data() + digits.size(), result);
    return result;
}

}  // namespace Platform
