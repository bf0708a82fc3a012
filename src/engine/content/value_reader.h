/*
 * Turns content nodes into C++ values, with the reader chosen at compile time. ReadValue picks the
 * ValueReader specialisation for the type, and the readers for containers, vectors and records
 * lead back to it for their parts. The scope travels along unchanged, because references and event
 * bindings deep inside a value are still looked up from the object being read. Assets and types
 * with their own notation are read without it.
 */
#pragma once

#include <algorithm>
#include <any>
#include <array>
#include <concepts>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/content_node.h"
#include "engine/content/references.h"
#include "engine/content/resources.h"
#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/type.h"

// How each kind of value is read from content. Use it through "engine/reflect/type_builder.h".
namespace Engine {

template <class T>
const Type& TypeOf();

template <class T>
concept Described = requires(TypeBuilder<T>& type) { T::Describe(type); };

/// A type with a notation of its own has `static T FromContent(const ContentNode&)`.
template <class T>
concept HasOwnNotation = requires(const ContentNode& node) {
    { T::FromContent(node) } -> std::same_as<T>;
};

/// Each readable type has a specialisation with `static T Read(const ContentNode&, const ReadScope&)`.
template <class T>
struct ValueReader {};

// The primary ValueReader is empty, so a type without a matching specialisation fails here, at
// compile time.
template <class T>
concept Readable = requires { &ValueReader<T>::Read; };

template <Readable T>
T ReadValue(const ContentNode& node, const ReadScope& scope = {}) {
    return ValueReader<T>::Read(node, scope);
}

// The any holds exactly a T, so an any_cast must ask for that same type.
template <Readable T>
std::any ReadAny(const ContentNode& node, const ReadScope& scope) {
    return ReadValue<T>(node, scope);
}

/// Sets the described fields that the map names. For a `FromContent` that also takes the long form.
void ReadFields(const ContentNode& map, Reflected target, const ReadScope& scope = {});

/// A resource path, `{Type: {fields}}`, `{use: path, fields}`, the fields of an `expected`, or null.
std::shared_ptr<Asset> ReadAsset(const ContentNode& node, const Type& expected);

/// "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a].
Color ReadColor(const ContentNode& node);

template <class T>
    requires std::is_arithmetic_v<T> || std::same_as<T, std::string> || std::same_as<T, Color>
struct ValueReader<T> {
    static T Read(const ContentNode& node, const ReadScope&) {
        if constexpr (std::same_as<T, bool>) {
            return node.Bool();
        } else if constexpr (std::is_integral_v<T>) {
            // Integer bounds follow the type: a uint8_t gets 0 to 255. The cap matters for
            // uint64_t, whose upper bound becomes INT64_MAX instead of its own maximum.
            constexpr auto kMax = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
            return static_cast<T>(node.Integer(std::numeric_limits<T>::min(), kMax));
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(node.Number());
        } else if constexpr (std::same_as<T, Color>) {
            return ReadColor(node);
        } else {
            return node.Text();
        }
    }
};

/// A list of numbers, or one number for all axes.
template <glm::length_t kLength, class Number>
struct ValueReader<glm::vec<kLength, Number>> {
    static glm::vec<kLength, Number> Read(const ContentNode& node, const ReadScope&) {
        // One number fills every axis: "2" read as a three-axis vector gives (2, 2, 2).
        if (node.IsText()) return glm::vec<kLength, Number>(ReadValue<Number>(node));
        if (node.Items().size() != kLength) node.Fail("expected " + std::to_string(kLength) + " numbers");
        glm::vec<kLength, Number> vector;
        for (glm::length_t axis = 0; axis < kLength; ++axis) vector[axis] = ReadValue<Number>(node.Items()[axis]);
        return vector;
    }
};

template <NamedEnum T>
struct ValueReader<T> {
    static T Read(const ContentNode& node, const ReadScope&) {
        // The name must match exactly, including its case. Otherwise the message lists all the
        // names, separated by spaces.
        if (const std::optional<T> value = ParseEnum<T>(node.Text())) return *value;
        std::string problem = "expected one of";
        for (const auto names = NamesOf(T{}); const auto& member : names.members) (problem += ' ') += member.name;
        node.Fail(problem);
    }
};

template <HasOwnNotation T>
struct ValueReader<T> {
    // FromContent gets no scope, so a type with its own notation cannot look up scene references
    // relative to the object being read.
    static T Read(const ContentNode& node, const ReadScope&) { return T::FromContent(node); }
};

/// A record: a plain value with a `Describe`.
template <class T>
    requires(Described<T> && !HasOwnNotation<T> && !std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>)
struct ValueReader<T> {
    // Fields that the map leaves out keep the defaults of T. A type that also has FromContent uses
    // that instead, and an Object is excluded because it is referred to, not built as a value.
    static T Read(const ContentNode& node, const ReadScope& scope) {
        T record{};
        ReadFields(node, {&TypeOf<T>(), &record}, scope);
        return record;
    }
};

template <Readable T>
struct ValueReader<std::optional<T>> {
    static std::optional<T> Read(const ContentNode& node, const ReadScope& scope) {
        // Null is taken here and never reaches the reader of T, so an optional asset reads null as
        // no value, not as a value holding null.
        return node.IsNull() ? std::nullopt : std::optional(ReadValue<T>(node, scope));
    }
};

template <Readable T>
struct ValueReader<std::vector<T>> {
    static std::vector<T> Read(const ContentNode& node, const ReadScope& scope) {
        std::vector<T> list;
        for (const ContentNode& item : node.Items()) list.push_back(ReadValue<T>(item, scope));
        return list;
    }
};

template <Readable Key, Readable T, class Order>
struct ValueReader<std::map<Key, T, Order>> {
    static std::map<Key, T, Order> Read(const ContentNode& node, const ReadScope& scope) {
        std::map<Key, T, Order> map;
        for (const ContentNode& entry : node.Entries()) {
            // Should two keys read as equal values, emplace keeps the first entry.
            map.emplace(ReadValue<Key>(entry.KeyNode(), scope), ReadValue<T>(entry, scope));
        }
        return map;
    }
};

template <std::derived_from<Asset> T>
struct ValueReader<std::shared_ptr<T>> {
    static std::shared_ptr<T> Read(const ContentNode& node, const ReadScope&) {
        // The static cast relies on ReadAsset having checked the type, and a null passes through
        // it. TypeOf is asked without const, so shared_ptr<const T> reads the same assets as
        // shared_ptr<T>.
        return std::static_pointer_cast<T>(ReadAsset(node, TypeOf<std::remove_const_t<T>>()));
    }
};

template <class T>
struct ValueReader<Ref<T>> {
    static Ref<T> Read(const ContentNode& node, const ReadScope& scope) {
        if (node.IsNull()) return nullptr;
        // This lambda must capture nothing, because ResolveReference takes a plain function
        // pointer. T is known inside it at compile time.
        const auto fits = [](Object& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
        return dynamic_cast<T*>(&ResolveReference(node, scope, typeid(T), fits));
    }
};

template <class... Args>
struct ValueReader<Event<Args...>> {
    static Event<Args...> Read(const ContentNode& node, const ReadScope& scope) {
        // typeid drops const and references, just as std::any does when it copies an argument, so
        // these types match what the call below hands over.
        const std::array<const std::type_info*, sizeof...(Args)> arguments{&typeid(Args)...};
        Event<Args...> event;
        for (Binding& binding : ReadBindings(node, scope, arguments)) {
            // The listener is tied to the target's lifetime, so the event stops calling it once
            // the target has ended.
            event.Add(binding.target, [call = std::move(binding.call)](const Args&... args) {
                // The array lives only until the call returns, so the span that the binding
                // receives must not be kept.
                call(std::array<std::any, sizeof...(Args)>{std::any(args)...});
            });
        }
        return event;
    }
};

}  // namespace Engine
