#pragma once

#include <functional>
#include <string>

#include "shell/services/cache/cached_data.h"
#include "shell/services/cloud/environment.h"

namespace Dravix::Shell {

/// How an entry of the `DataCache` is kept. By default it never expires, and goes at a log-out.
struct CacheOptions {
    std::int64_t time = -1;  ///< In `timeUnit`. Negative: for ever.
    TIME_UNIT timeUnit = TIME_UNIT::Milliseconds;
    bool keepOnLogout = false;
    OptionalEnvironment environment = {};
};

/// The studio libraries' JSON records, kept in the preferences and in memory.
///
///     DataCache::CacheValue("volume", 5, {.keepOnLogout = true});
///     int volume = DataCache::GetValue("volume", 10).ToInt();
///
/// An entry that is missing, expired or unreadable reads as none. Any thread may call: a write shows at once, and
/// is stored at once on the main thread, else in its next update. Records and objects are the entry's own and not
/// copies, so a change to one shows at once and is stored by the next write of its key.
namespace DataCache {

/// Whole milliseconds since 1970, UTC.
double GetTimeStamp();

/// Whether the preferences hold the key, expired or not.
bool HasDataKey(const std::string& key, OptionalEnvironment environment = {});

/// The entry itself, also when it has expired. Null when there is none.
std::shared_ptr<CachedData> GetCachedData(const std::string& key, OptionalEnvironment environment = {});

/// A copy, except at the read that loads the entry.
JSONArray GetJSONArray(const std::string& key, OptionalEnvironment environment = {});
JSONObject GetJSONObject(const std::string& key, OptionalEnvironment environment = {});
JSONNode GetValue(const std::string& key, JSONNode defaultValue = {}, OptionalEnvironment environment = {});

void CacheJSONArray(const std::string& key, const JSONArray& array, const CacheOptions& options = {});
void CacheJSONObject(const std::string& key, const JSONObject& object, const CacheOptions& options = {});
void CacheValue(const std::string& key, JSONNode value, const CacheOptions& options = {});

/// Does nothing when the preferences do not hold the key.
void RemoveOne(const std::string& key, OptionalEnvironment environment = {});

/// The clean-up of a log-out: removes every entry that was written without `keepOnLogout`.
void RemoveAll(OptionalEnvironment environment = {});

/// Forgets what is in memory. The stored entries stay.
void ClearLists();

namespace Detail {
/// Calls `read` under the cache's lock if the entry is valid. What it throws is logged.
void ReadValid(const std::string& key, OptionalEnvironment environment, const std::function<void(CachedData&)>& read);
}  // namespace Detail

template <class T>
std::optional<RecordList<T>> GetList(const std::string& key, OptionalEnvironment environment = {}) {
    std::optional<RecordList<T>> list;
    Detail::ReadValid(key, environment, [&](CachedData& entry) { list = entry.ConvertToList<T>(); });
    return list;
}

template <class T>
std::shared_ptr<T> GetOne(const std::string& key, OptionalEnvironment environment = {}) {
    std::shared_ptr<T> record;
    Detail::ReadValid(key, environment, [&](CachedData& entry) {
        if (entry.ConvertToList<T>()) record = entry.Extract<T>();
    });
    return record;
}

/// New records at each call, each with its member's name as its id.
template <class T>
std::optional<RecordMap<T>> GetDictionary(const std::string& key, OptionalEnvironment environment = {}) {
    std::optional<RecordMap<T>> map;
    Detail::ReadValid(key, environment, [&](CachedData& entry) {
        if (const JSONObject object = entry.FirstObject(); object != nullptr) {
            map = JSONExtensions::ConvertIntoDictionary<T>(object);
        }
    });
    return map;
}

template <class T>
std::optional<RecordListMap<T>> GetListedDictionary(const std::string& key, OptionalEnvironment environment = {}) {
    std::optional<RecordListMap<T>> map;
    Detail::ReadValid(key, environment, [&](CachedData& entry) {
        if (const JSONObject object = entry.FirstObject(); object != nullptr) {
            map = JSONExtensions::ConvertIntoListedDictionary<T>(object);
        }
    });
    return map;
}

template <class T>
void CacheList(const std::string& key, const RecordList<T>& list, const CacheOptions& options = {}) {
    CacheJSONArray(key, JSONArray::Of(list), options);
}

/// No list removes the key.
template <class T>
void CacheList(const std::string& key, const std::optional<RecordList<T>>& list, const CacheOptions& options = {}) {
    list ? CacheList(key, *list, options) : RemoveOne(key, options.environment);
}

template <class T>
void CacheOne(const std::string& key, const std::shared_ptr<T>& record, const CacheOptions& options = {}) {
    CacheList(key, RecordList<T>{record}, options);
}

template <class T>
void CacheDictionary(const std::string& key, const RecordMap<T>& map, const CacheOptions& options = {}) {
    CacheJSONObject(key, DictionnaryExtensions::ConvertToJSON(map), options);
}

template <class T>
void CacheListedDictionary(const std::string& key, const RecordListMap<T>& map, const CacheOptions& options = {}) {
    CacheJSONObject(key, DictionnaryExtensions::ConvertToJSON(map), options);
}

}  // namespace DataCache
}  // namespace Dravix::Shell
