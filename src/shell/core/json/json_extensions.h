#pragma once

#include "shell/core/collections/ordered_map.h"
#include "shell/core/json/json.h"

namespace Dravix::Shell {

template <class T>
using RecordList = std::vector<std::shared_ptr<T>>;
template <class T>
using RecordMap = OrderedMap<std::string, std::shared_ptr<T>>;
template <class T>
using RecordListMap = OrderedMap<std::string, RecordList<T>>;

/// Records to JSON and back. The `Convert` family makes new records or new JSON; the `Set` family moves the same live
/// records into and out of a container.
namespace JSONExtensions {

/// A new record, left as constructed when `json` is none.
template <std::derived_from<JSONBasedClass> T>
std::shared_ptr<T> ConvertInto(const JSONObject& json, const std::string& id = {}) {
    auto record = std::make_shared<T>();
    if (!json.IsNullLike()) static_cast<JSONBasedClass&>(*record).Init(json, id);
    return record;
}

/// One record for each element, which it also replaces in the array. Nothing when the array is none.
template <class T>
std::optional<RecordList<T>> ConvertIntoList(const JSONArray& array) {
    if (array.IsNullLike()) return std::nullopt;
    RecordList<T> records;
    for (int i = 0; i < array.Count(); ++i) array[i] = records.emplace_back(ConvertInto<T>(array[i].AsObject()));
    return records;
}

/// The elements that are a `T`.
template <class T>
RecordList<T> SetIntoList(const JSONArray& array) {
    RecordList<T> records;
    for (const JSONNode& element : array) {
        if (auto record = element.AsRecord<T>()) records.push_back(std::move(record));
    }
    return records;
}

/// An empty object for a null record.
JSONObject ToJSONSecure(const std::shared_ptr<const JSONBasedClass>& record);

template <class T>
JSONArray ConvertIntoJSONArray(const RecordList<T>& records) {
    JSONArray array;
    for (const auto& record : records) {
        if (record) array.Add(record->ToJSON());
    }
    return array;
}

template <class T>
JSONArray ConvertIntoJSONArray(const std::optional<RecordList<T>>& records) {
    return records ? ConvertIntoJSONArray(*records) : JSONArray();
}

template <class T>
JSONArray SetIntoJSONArray(const std::vector<T>& nodes) {
    return JSONArray::Of(nodes);
}

template <class T>
JSONArray SetIntoJSONArray(const std::optional<std::vector<T>>& nodes) {
    return nodes ? JSONArray::Of(*nodes) : nullptr;
}

/// One record for each member, with the member's key as its id.
template <class T>
RecordMap<T> ConvertIntoDictionary(const JSONObject& object) {
    RecordMap<T> records;
    for (const auto& [key, value] : object) records[key] = ConvertInto<T>(value.AsObject(), key);
    return records;
}

/// The members that are a `T`.
template <class T>
RecordMap<T> SetIntoDictionary(const JSONObject& object) {
    RecordMap<T> records;
    for (const JSONObject::Member& member : object) {
        if (auto record = member.second.AsRecord<T>()) records[member.first] = std::move(record);
    }
    return records;
}

/// A list of records for each member that is an array with elements.
template <class T>
RecordListMap<T> ConvertIntoListedDictionary(const JSONObject& object) {
    RecordListMap<T> lists;
    for (const auto& [key, value] : object) {
        for (const JSONNode& element : value.AsArray()) lists[key].push_back(ConvertInto<T>(element.AsObject()));
    }
    return lists;
}

/// For each member that is an array, its elements that are a `T`, if it has any.
template <class T>
RecordListMap<T> SetIntoListedDictionary(const JSONObject& object) {
    RecordListMap<T> lists;
    for (const auto& [key, value] : object) {
        if (auto records = SetIntoList<T>(value.AsArray()); !records.empty()) lists[key] = std::move(records);
    }
    return lists;
}

/// A new object with the members of all, where the last value of a key wins.
JSONObject Fuse(const std::vector<JSONObject>& objects);

/// Adds the members of `newObject` to `baseObject`, and returns that. Objects under one key are merged in turn. For
/// other values `replace` takes the new one; without it arrays are merged and all else stays.
JSONObject Merge(const JSONObject& baseObject, const JSONObject& newObject, bool replace);

/// Merges the objects that stand at the same position. Other new elements take that position with `replace`, and are
/// appended without it. Returns `baseArray`.
JSONArray Merge(const JSONArray& baseArray, const JSONArray& newArray, bool replace);

}  // namespace JSONExtensions

namespace DictionnaryExtensions {

/// An object made from any map with text keys, whose values are lists of records or go through
/// `JSONNode::FromObject`. Empty strings and values that have no node are left out.
template <class Map>
JSONObject ConvertToJSON(const Map& dictionary) {
    JSONObject object;
    for (const auto& entry : dictionary) {
        if constexpr (requires { JSONExtensions::ConvertIntoJSONArray(entry.second); }) {
            object[entry.first] = JSONExtensions::ConvertIntoJSONArray(entry.second);
        } else {
            object.Add(entry.first, JSONNode::FromObject(entry.second));
        }
    }
    return object;
}

}  // namespace DictionnaryExtensions

}  // namespace Dravix::Shell
