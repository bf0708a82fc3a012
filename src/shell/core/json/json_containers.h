#pragma once

#include <initializer_list>
#include <utility>

#include "shell/core/json/json_node.h"

namespace Dravix::Shell {

/// Walks a container by position and gives copies, so the container may change on the way.
template <class Container>
class JSONIterator {
public:
    struct End {};

    explicit JSONIterator(const Container& container) : _container(&container) {}
    auto operator*() const { return _container->EntryAt(_position); }
    void operator++() { ++_position; }
    bool operator!=(End) const { return _position < _container->Count(); }

private:
    const Container* _container;
    int _position = 0;
};

/// A handle to an array. `JSONArray()` is a new, empty one; `JSONArray(nullptr)` is none, which reads as empty.
class JSONArray final : public JSONNode {
public:
    JSONArray();
    JSONArray(std::nullptr_t) {}

    /// A new array of the items that are not null-like: `JSONArray::Of(names)`, `JSONArray::Of({1, "two"})`.
    template <class Range = std::initializer_list<JSONNode>>
    static JSONArray Of(const Range& items) {
        JSONArray array;
        for (const auto& item : items) array.Add(item);
        return array;
    }

    bool Contains(const JSONNode& node) const;

    /// Has the array and all that it holds written compact in every mode.
    void SetInline(bool isInline) const;

    auto begin() const { return JSONIterator<JSONArray>(*this); }
    auto end() const { return JSONIterator<JSONArray>::End(); }

private:
    friend JSONNode;
    friend JSONIterator<JSONArray>;

    JSONNode EntryAt(int position) const;
};

/// A handle to an object, whose members keep the order in which they were added. `JSONObject()` is a new, empty one;
/// `JSONObject(nullptr)` is none, which reads as empty.
class JSONObject final : public JSONNode {
public:
    using Member = std::pair<std::string, JSONNode>;

    JSONObject();
    JSONObject(std::nullptr_t) {}
    /// Filled through `Add`, so null-like values and empty strings are left out.
    JSONObject(std::initializer_list<Member> members);

    bool Has(std::string_view key) const;
    std::vector<std::string> Keys() const;

    /// Has the object and all that it holds written compact in every mode.
    void SetInline(bool isInline) const;

    /// `for (const auto& [key, value] : object)`
    auto begin() const { return JSONIterator<JSONObject>(*this); }
    auto end() const { return JSONIterator<JSONObject>::End(); }

private:
    friend JSONNode;
    friend JSONIterator<JSONObject>;

    Member EntryAt(int position) const;
};

}  // namespace Dravix::Shell
