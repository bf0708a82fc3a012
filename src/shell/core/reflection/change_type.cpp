#include "shell/core/reflection/change_type.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <variant>

#include "engine/reflect/value_text.h"
#include "shell/core/text/string_extensions.h"

namespace Dravix::Shell {
namespace {

template <class To, class From>
To Convert(const From& value) {
    if constexpr (std::same_as<To, std::string>) {
        return Engine::TextOf(value);
    } else if constexpr (!std::is_arithmetic_v<From>) {
        return StringExtensions::Parse<To>(value);
    } else if constexpr (std::is_floating_point_v<To> || std::same_as<To, bool>) {
        return static_cast<To>(value);
    } else {
        // A long double holds every 64-bit integer exactly.
        const long double rounded = std::nearbyint(static_cast<long double>(value));
        if (rounded >= std::numeric_limits<To>::min() && rounded <= std::numeric_limits<To>::max()) {
            return static_cast<To>(rounded);
        }
        throw std::overflow_error(Engine::TextOf(value) + " is out of range.");
    }
}

/// Conversion between any two of the types.
template <class... Each>
struct Conversions {
    using Source = std::variant<const char*, Each...>;

    static std::any Apply(std::any value, const std::type_info& target) {
        std::optional<Source> source;
        Take<const char*>(value, source);
        (Take<Each>(value, source), ...);
        if (source) (Give<Each>(*source, target, value), ...);
        return value;
    }

    template <class T>
    static void Take(const std::any& value, std::optional<Source>& source) {
        if (const T* held = std::any_cast<T>(&value)) source.emplace(std::in_place_type<T>, *held);
    }

    template <class T>
    static void Give(const Source& source, const std::type_info& target, std::any& result) {
        const auto convert = [](const auto& held) { return Convert<T>(held); };
        if (target == typeid(T)) result = std::visit(convert, source);
        if (target == typeid(std::optional<T>)) result = std::optional(std::visit(convert, source));
    }
};

}  // namespace

std::any ChangeType(std::any value, const std::type_info& target) {
    return Conversions<bool, int, unsigned, std::int64_t, float, double, std::string>::Apply(std::move(value), target);
}

}  // namespace Dravix::Shell
