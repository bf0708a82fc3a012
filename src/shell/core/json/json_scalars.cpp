/*
 * Converts numbers and bools to and from JSON text with std::to_chars and std::from_chars, which
 * ignore the locale. The readers return nothing for a text they cannot read, so a caller can tell
 * that from 0 or false.
 */
#include "shell/core/json/json_scalars.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "shell/core/text/ascii.h"

namespace Dravix::Shell {
namespace {

constexpr int kDigits = 15;
/// From here on, whole numbers have more than `kDigits` digits.
constexpr double kExponentFormFrom = 1e15;
/// A number above this could be rounded up to one that no double holds.
constexpr double kLargestRounded = 1.79769313486231e308;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::optional<double> ParseUnsigned(std::string_view text) {
    if (text == "Infinity") return std::numeric_limits<double>::infinity();
    // Keeps out a second sign, as in "+-5", and the spellings "inf" and "nan", which from_chars
    // would accept.
    if (text.empty() || !(IsDigit(text.front()) || text.front() == '.')) return std::nullopt;

    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // A number beyond the range of a double, such as "1e999", also ends here.
    if (error != std::errc()) return std::nullopt;
    if (end == text.data() + text.size()) return number;

    // Commas may stand between the digits before the point.
    const std::size_t wholeLength = std::min(text.find_first_not_of("0123456789,"), text.size());
    std::string digits(text.substr(0, wholeLength));
    if (std::erase(digits, ',') == 0) return std::nullopt;
    // "1,234.5" comes back as "1234.5". The recursion ends there, because the new text has no
    // comma left in its whole part.
    return ParseUnsigned(digits.append(text.substr(wholeLength)));
}

}  // namespace

void AppendJSONNumber(std::string& builder, double number) {
    if (!std::isfinite(number)) {
        builder += std::isnan(number) ? "NaN" : (number > 0 ? "Infinity" : "-Infinity");
        return;
    }
    char text[32];
    char* end = nullptr;
    // Below 1e15 the cast to 64 bits is exact, and negative zero is written as "0".
    if (std::abs(number) < kExponentFormFrom && number == std::trunc(number)) {
        end = std::to_chars(text, std::end(text), static_cast<std::int64_t>(number)).ptr;
    } else {
        // At 15 digits the largest double would become 1.79769313486232E+308, which reads back as
        // out of range; 17 digits keep it readable. Elsewhere 15 digits turn 0.1 + 0.2 into "0.3".
        const int digits = std::abs(number) > kLargestRounded ? std::numeric_limits<double>::max_digits10 : kDigits;
        end = std::to_chars(text, std::end(text), number, std::chars_format::general, digits).ptr;
        std::replace(text, end, 'e', 'E');
    }
    builder.append(text, end - text);
}

std::optional<double> ParseJSONNumber(std::string_view text) {
    text = Trimmed(text);
    // Tested before the sign is removed, so "-NaN" is no number, while "-Infinity" is.
    if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    const std::optional<double> number = ParseUnsigned(text);
    return number && negative ? -*number : number;
}

std::optional<bool> ParseJSONBool(std::string_view text) {
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

}  // namespace Dravix::Shell
