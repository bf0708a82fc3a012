#pragma once

#include <charconv>
#include <concepts>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/enum_names.h"
#include "shell/core/json/json_scalars.h"
#include "shell/core/text/ascii.h"

/// Texts to numbers, bools and named enums. Numbers have a decimal point, whatever the device's language.
namespace Dravix::Shell::StringExtensions {

template <class T>
concept Parsable = std::is_arithmetic_v<T> || Engine::NamedEnum<T> || std::same_as<T, std::string>;

/// The default for a type that no text converts to. Throws `std::invalid_argument` for a text that is no T, and
/// `std::overflow_error` for a number that T cannot hold.
template <class T>
T Parse(std::string_view input) {
    [[maybe_unused]] const std::string_view text = Trimmed(input);
    if constexpr (!Parsable<T>) {
        return {};
    } else if constexpr (std::same_as<T, std::string>) {
        return std::string(input);
    } else if constexpr (std::same_as<T, bool>) {
        if (const auto flag = ParseJSONBool(text)) return *flag;
    } else if constexpr (Engine::NamedEnum<T>) {
        if (const auto member = Engine::ParseEnum<T>(text)) return *member;
    } else {
        const bool hasPlus = text.starts_with('+') && !text.starts_with("+-");
        T number{};
        const auto [end, error] = std::from_chars(text.data() + hasPlus, text.data() + text.size(), number);
        if (end == text.data() + text.size()) {
            if (error == std::errc()) return number;
            if (error == std::errc::result_out_of_range) {
                // A fraction that is too small to hold is reported in the same way, but is no overflow.
                if (text.find("e-") != text.npos || text.find("E-") != text.npos) return 0;
                throw std::overflow_error(std::string(text) + " is out of range.");
            }
        }
    }
    throw std::invalid_argument("'" + std::string(input) + "' is not a valid value.");
}

/// As `Parse`, but a failure gives false and the default, and a number out of range gives the nearest that T holds.
template <class T>
bool TryParse(std::string_view input, T& result) {
    result = {};
    try {
        result = Parse<T>(input);
    } catch (const std::overflow_error&) {
        if constexpr (std::is_arithmetic_v<T>) {
            result = Trimmed(input).starts_with('-') ? std::numeric_limits<T>::lowest() : std::numeric_limits<T>::max();
        }
    } catch (const std::invalid_argument&) {
        return false;
    }
    return Parsable<T>;
}

}  // namespace Dravix::Shell::StringExtensions
