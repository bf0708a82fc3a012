#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Dravix::Shell {

class JSONArray;
class JSONBasedClass;
class JSONObject;
class JSONSlot;
struct JSONElements;
struct JSONLazyCreator;
struct JSONMembers;

enum class JSON_TEXTMODE { Compact, Indent };

/// A text that even the forgiving parser cannot read.
class JSONParseError final : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The value `null`, which no container stores.
struct JSONNull {
    bool operator==(const JSONNull&) const = default;
};

template <class T>
concept JSONNumeric = std::is_arithmetic_v<T> && !std::same_as<T, bool> && !std::same_as<T, char>;

/// A handle to a node of a JSON document: an object, an array, a record (`JSONBasedClass`), a string, a number, a
/// bool, a null, a placeholder for a missing entry, or none. Include "shell/core/json/json.h" to use it.
///
/// Copies of a handle share their container, and `const` protects the handle, not the document. Nothing but `Parse`
/// throws: an operation that does not fit the node reads none, 0, false or "", and writes nothing.
///
/// Texts and keys are held as UTF-8: what is not well formed becomes U+FFFD as it enters, and a key is looked up in
/// the same form. So two keys that differ only there are one member, and the document is what it writes.
///
///     JSONObject save{{"name", name}, {"level", 3}};   // leaves out an empty name
///     save["best"]["score"] = 120;                     // makes "best" on the way
///     int level = save["level"].ToInt();
///     if (save["skin"] == nullptr) ...
class JSONNode {
public:
    /// Containers nested deeper than this do not parse.
    static constexpr std::size_t kMaxDepth = 512;

    JSONNode() = default;
    JSONNode(std::nullptr_t) {}
    JSONNode(JSONNull null) : _content(null) {}
    JSONNode(std::string text);
    JSONNode(std::string_view text) : JSONNode(std::string(text)) {}
    JSONNode(const char* text) : JSONNode(text ? JSONNode(std::string(text)) : JSONNode()) {}
    JSONNode(JSONNumeric auto number) : _content(static_cast<double>(number)) {}
    JSONNode(std::same_as<bool> auto flag) : _content(std::make_shared<const bool>(flag)) {}

    template <std::derived_from<JSONBasedClass> Record>
    JSONNode(std::shared_ptr<Record> record) {
        if (record) _content = std::shared_ptr<JSONBasedClass>(std::move(record));
    }

    template <std::convertible_to<JSONNode> T>
    JSONNode(const std::optional<T>& value) : JSONNode(value ? JSONNode(*value) : JSONNode()) {}

    /// The last top-level container of the text, or none if it has none. Accepts much that is not JSON: unquoted
    /// words, stray commas, containers left open. Throws `JSONParseError`.
    static JSONNode Parse(std::string_view text);

    /// As the constructors, but a record gives its `ToJSON()`, a variant what it holds, and any other type none.
    template <class T>
    static JSONNode FromObject(const T& value);

    /// The text as it stands between the quotes of a JSON string. Control characters are escaped, what is no UTF-8
    /// becomes U+FFFD, and all else, "/" and letters beyond ASCII too, is kept as it is.
    static std::string Escape(std::string_view text);

    /// None, a null or a placeholder: the same as `== nullptr`.
    bool IsNullLike() const;
    /// False for every node, even a `JSONNull`. To find what is missing, ask `IsNullLike`.
    bool IsNull() const { return false; }
    bool IsArray() const { return Elements() != nullptr; }
    /// An object or a record.
    bool IsObject() const { return Members() || Record(); }
    bool IsString() const { return std::holds_alternative<std::string>(_content); }
    bool IsNumber() const { return std::holds_alternative<double>(_content); }
    bool IsBool() const { return std::holds_alternative<SharedBool>(_content); }

    /// A member or an element, to read or to assign to. A missing member or element is a placeholder: writing
    /// through it inserts the entry. An object also answers to the position of a member.
    JSONSlot operator[](std::string_view key) const;
    JSONSlot operator[](int index) const;

    /// Null-like items are dropped. An object also drops an empty key and an empty string; assignment keeps them.
    void Add(std::string_view key, JSONNode item) const;
    void Add(JSONNode item) const;
    /// `Add`, for chaining.
    JSONNode Accumulate(std::string_view key, JSONNode item) const;
    /// The child that was removed, or none.
    JSONNode Remove(std::string_view key) const;
    JSONNode Remove(int index) const;

    int Count() const;
    std::vector<JSONNode> Children() const;

    /// Conversions that change nothing. Integers are truncated and saturate. Anything but a bool is true unless its
    /// text is empty or "false", so the number 0 is true.
    int ToInt() const;
    std::int64_t ToLong() const;
    double ToDouble() const;
    bool ToBool() const;
    /// `Value()`, or nothing for a null-like node.
    std::optional<std::string> ToText() const;

    /// The same conversions, but a placeholder first inserts 0, false or an empty container into its parent.
    int AsInt() const;
    float AsFloat() const;
    double AsDouble() const;
    bool AsBool() const;
    /// None for a node of another kind.
    JSONArray AsArray() const;
    /// None for a node of another kind. A record gives its `ToJSON()`.
    JSONObject AsObject() const;
    /// `Value()`, but empty for a record.
    std::string AsString() const;

    /// The record that this node is, if it is a `T`.
    template <std::derived_from<JSONBasedClass> T = JSONBasedClass>
    std::shared_ptr<T> AsRecord() const {
        const auto* record = std::get_if<std::shared_ptr<JSONBasedClass>>(&_content);
        return record ? std::dynamic_pointer_cast<T>(*record) : nullptr;
    }

    /// The text of a leaf, without quotes; the compact JSON of a container or a record; "" for a null-like node.
    std::string Value() const;
    std::string Stringified() const { return Value(); }
    /// Compact JSON.
    std::string ToString() const;
    /// Appends JSON. In `Indent` mode this node stands at `indent` blanks, and each level adds `indentStep`.
    void WriteToStringBuilder(std::string& builder, int indent, int indentStep, JSON_TEXTMODE mode) const;

    /// Strings and numbers are equal by value, null-like nodes to each other, and all others only to themselves.
    /// That holds for two bool nodes too, but a bool node equals the plain `bool` that it holds.
    bool operator==(const JSONNode& other) const;
    bool operator==(std::same_as<bool> auto flag) const { return IsBool() && ToBool() == flag; }

protected:
    using SharedBool = std::shared_ptr<const bool>;
    using Content =
        std::variant<std::monostate, JSONNull, double, std::string, SharedBool, std::shared_ptr<JSONElements>,
                     std::shared_ptr<JSONMembers>, std::shared_ptr<JSONBasedClass>, std::shared_ptr<JSONLazyCreator>>;

    template <class T>
    T* Shared() const {
        const auto* shared = std::get_if<std::shared_ptr<T>>(&_content);
        return shared ? shared->get() : nullptr;
    }
    JSONElements* Elements() const { return Shared<JSONElements>(); }
    JSONMembers* Members() const { return Shared<JSONMembers>(); }
    JSONBasedClass* Record() const { return Shared<JSONBasedClass>(); }
    JSONLazyCreator* Placeholder() const { return Shared<JSONLazyCreator>(); }

    Content _content;

private:
    friend JSONSlot;

    JSONNode MakePlaceholder(std::optional<std::string> key) const;
    /// Where this is a placeholder, inserts the value in its place.
    void FillWith(JSONNode value) const;
    void Set(std::string_view key, JSONNode value) const;
    void Set(int index, JSONNode value) const;
};

/// What `node[...]` gives: the child, which also remembers its place so that `node[...] = value` stores there.
class JSONSlot final : public JSONNode {
public:
    JSONSlot(const JSONSlot&) = default;

    /// Ignores a null-like value. An index outside an array appends.
    void operator=(JSONNode value) &&;
    void operator=(const JSONSlot& value) && { std::move(*this) = JSONNode(value); }

private:
    friend JSONNode;
    using Place = std::variant<int, std::string>;

    JSONSlot(JSONNode child, JSONNode parent, Place place)
        : JSONNode(std::move(child)), _parent(std::move(parent)), _place(std::move(place)) {}

    JSONNode _parent;
    Place _place;
};

}  // namespace Dravix::Shell
