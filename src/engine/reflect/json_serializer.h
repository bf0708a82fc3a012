#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/reflect/type.h"

namespace Engine {

template <class T>
const Type& TypeOf();

/// A text that is not JSON, or that does not fit the type asked for.
class SerializationError final : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// An object of texts that keeps its order.
using TextPairs = std::vector<std::pair<std::string, std::string>>;

namespace Detail {

template <class T>
concept JsonList = requires(T list) { list.begin(); };

template <class T>
concept JsonMap = JsonList<T> && requires { typename T::value_type::second_type; };

/// One place in a document that is being written.
class JsonWriter {
public:
    static std::string Document(const std::function<void(JsonWriter)>& write);

    template <class T>
    void Write(const T& value) const {
        if constexpr (std::convertible_to<const T&, std::string_view>) {
            Text(value);
        } else if constexpr (std::same_as<T, bool>) {
            Bool(value);
        } else if constexpr (std::integral<T>) {
            Integer(value);
        } else if constexpr (std::floating_point<T>) {
            Number(value);
        } else if constexpr (JsonMap<T>) {
            BeginObject();
            for (const auto& [key, member] : value) Member(key).Write(member);
        } else if constexpr (JsonList<T>) {
            BeginList();
            for (const auto& item : value) NextItem().Write(item);
        } else {
            Record({&TypeOf<T>(), const_cast<T*>(&value)});
        }
    }

private:
    explicit JsonWriter(nlohmann::ordered_json& json) : _json(&json) {}

    void Text(std::string_view text) const;
    void Bool(bool flag) const;
    void Integer(std::int64_t number) const;
    void Number(double number) const;
    void BeginObject() const;
    JsonWriter Member(const std::string& key) const;
    void BeginList() const;
    JsonWriter NextItem() const;
    void Record(Reflected record) const;

    nlohmann::ordered_json* _json;
};

/// One place in a document that is being read.
class JsonReader {
public:
    static void Document(std::string_view text, const std::function<void(JsonReader)>& read);

    template <class T>
    T Read() const {
        T value{};
        if constexpr (std::same_as<T, std::string>) {
            value = Text();
        } else if constexpr (std::same_as<T, bool>) {
            value = Bool();
        } else if constexpr (std::integral<T>) {
            if (!std::in_range<T>(Integer())) throw SerializationError("A number is out of range");
            value = static_cast<T>(Integer());
        } else if constexpr (std::floating_point<T>) {
            value = static_cast<T>(Number());
        } else if constexpr (JsonMap<T>) {
            using Member = typename T::value_type::second_type;
            for (const auto& member : Members()) {
                value.insert(value.end(), {member.first, member.second.Read<Member>()});
            }
        } else if constexpr (JsonList<T>) {
            for (const JsonReader item : Items()) value.push_back(item.Read<typename T::value_type>());
        } else {
            Record({&TypeOf<T>(), &value});
        }
        return value;
    }

private:
    explicit JsonReader(const nlohmann::json& json) : _json(&json) {}

    std::string Text() const;
    bool Bool() const;
    std::int64_t Integer() const;
    double Number() const;
    std::vector<std::pair<std::string, JsonReader>> Members() const;
    std::vector<JsonReader> Items() const;
    void Record(Reflected record) const;

    const nlohmann::json* _json;
};

}  // namespace Detail

/// Values to strict JSON text and back. A value is a bool, a number, a text, a list or a text-keyed map of values,
/// or a described record, whose fields become members in the order described. Those fields are bools, numbers,
/// texts, lists of ints or of texts, or `TextPairs`. For a record, include "engine/reflect/type_builder.h" too.
namespace JsonSerializer {

/// Compact.
template <class T>
std::string Serialize(const T& value) {
    return Detail::JsonWriter::Document([&value](Detail::JsonWriter writer) { writer.Write(value); });
}

/// A record ignores members that it does not know, and keeps its defaults for those that are missing or null.
/// Throws a `SerializationError`, whose message quotes nothing of the text: it may hold a secret.
template <class T>
T Deserialize(std::string_view text) {
    T value{};
    Detail::JsonReader::Document(text, [&value](Detail::JsonReader reader) { value = reader.Read<T>(); });
    return value;
}

/// Whether the text is one JSON value, by the standard's grammar. It may be a bare value, such as `true`.
bool IsJson(std::string_view text);

}  // namespace JsonSerializer
}  // namespace Engine
