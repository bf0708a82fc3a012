#pragma once

#include "shell/core/json/json_containers.h"

namespace Dravix::Shell {

/// The base of every record that loads itself from a JSON object and writes itself back. A `shared_ptr` to a record
/// is a `JSONNode`: put into a container it stays the same live object, and is written through its `ToJSON()`.
/// A record needs a default constructor.
class JSONBasedClass {
public:
    virtual ~JSONBasedClass() = default;

    virtual void Init(const JSONObject& json) = 0;
    /// `id` is the key under which the record was found in a map, else empty.
    virtual void Init(const JSONObject& json, const std::string& /*id*/) { Init(json); }
    virtual JSONObject ToJSON() const = 0;
    virtual std::string ToString() const { return ToJSON().ToString(); }

    /// What identifies the record in a paged list. Throws unless it is overridden.
    virtual std::optional<std::string> GetPageIndex(std::string_view pageIndexKey) const;
    /// Whether `other` is another version of this record, for refreshing cached lists.
    virtual bool IsSame(const JSONBasedClass& /*other*/) const { return false; }
    /// Takes over what a newer version of the record says.
    virtual bool Update(const JSONBasedClass& /*other*/) { return true; }
};

/// The record that only wraps an object.
class JSONObjectClass final : public JSONBasedClass {
public:
    JSONObject Data;

    void Init(const JSONObject& json) override { Data = json.IsNullLike() ? JSONObject() : json; }
    /// `Data` itself, not a copy.
    JSONObject ToJSON() const override { return Data; }
    std::optional<std::string> GetPageIndex(std::string_view key) const override { return Data[key].ToText(); }
};

}  // namespace Dravix::Shell
