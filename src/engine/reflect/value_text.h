/*
 * Turns a value into text through one chain of compile-time tests, of which the first that fits
 * wins, so their order is part of the behaviour. Colours and pointer-like values call `TextOf`
 * again on what they hold, and floats, vectors and engine objects go to the functions in
 * value_text.cpp.
 */
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/type_name.h"

namespace Engine {

namespace Detail {
std::string NumberText(float number);
std::string NumberText(double number);
std::string VectorText(const float* axes, int count);
std::string ObjectText(const Object& object);
}  // namespace Detail

/// Any value as a person would read it in a log or an inspector. A type chooses its own text with `ToString()`;
/// one that has no text gives its name.
template <class T>
std::string TextOf(const T& value) {
    if constexpr (requires { std::string(value.ToString()); }) {
        return value.ToString();
    } else if constexpr (std::same_as<T, bool>) {
        // Has to come before the integer branch, since bool is an integral type too and would read
        // as 1 or 0.
        return value ? "True" : "False";
    } else if constexpr (std::is_floating_point_v<T>) {
        return Detail::NumberText(value);
    } else if constexpr (NamedEnum<T>) {
        return NameOf(value);
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_integral_v<T>) {
        // Character types land here as well, so 'A' reads as 65.
        return std::to_string(value);
    } else if constexpr (std::convertible_to<T, std::string_view>) {
        return std::string(value);
    } else if constexpr (std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Vector4>) {
        return Detail::VectorText(&value.x, T::length());
    } else if constexpr (std::same_as<T, Color>) {
        return "RGBA" + TextOf(Vector4(value.r, value.g, value.b, value.a));
    } else if constexpr (std::is_class_v<T> && requires { value ? &*value : nullptr; }) {
        // Takes smart pointers and optionals. A raw pointer is no class, so it is not followed and
        // gives its type's name instead.
        return value ? TextOf(*value) : "null";
    } else if constexpr (std::derived_from<T, Object>) {
        return Detail::ObjectText(value);
    } else {
        return DottedName(typeid(T));
    }
}

}  // namespace Engine
