#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/promise.h"
#include "shell/services/cache/cached_data.h"
#include "shell/services/cloud/environment.h"
#include "shell/services/web/form_file.h"

namespace Dravix::Shell {

/// What the `DataLoader` is to load, and how.
struct LoadRequest {
    std::string route;
    std::string dataKey = {};    ///< The member of the reply's data that is wanted. Empty: the data itself.
    std::string serverUrl = {};  ///< For admin use, as are the slugs. Empty: the workspace's.
    JSONObject parameters = nullptr;
    std::string cacheKey = {};  ///< Empty: the cache is neither read nor written.
    bool useOrgSlug = true;
    bool useAppSlug = true;
    std::string pathInStreamingAssets = {};  ///< An entry of the static data that stands in while nothing is cached.
    bool adminUse = false;
    bool poolRequest = false;  ///< Sends the pooled requests first, and joins them when the host cannot be found.
    bool forceReset = false;   ///< With `adminUse`: passes the cache and the static data over.
    bool needSDKInitialized = true;
    std::optional<FormFile> file = {};
    std::int64_t nbCacheTime = 3;
    TIME_UNIT timeUnit = TIME_UNIT::Hours;
    OptionalEnvironment environment = {};  ///< Of the cache key.
};

/// Loads backend data through the `DataCache`. A valid entry answers with no request. An expired one answers at once
/// too, and is refreshed behind the caller's back. Only admin requests and public routes are ever sent.
namespace DataLoader {

namespace Detail {

/// How the elements of an array become what the caller wants: records, or plain JSON.
struct Conversion {
    JSONArray (*ofEntry)(CachedData&);
    JSONArray (*ofPlain)(const JSONArray&);
};

Engine::Promise<JSONArray> LoadArray(LoadRequest request, bool isList, Conversion conversion);

/// `normalise` gives an object as its records would write it.
Engine::Promise<JSONObject> LoadObject(LoadRequest request, JSONObject (*normalise)(const JSONObject&));

}  // namespace Detail

/// A record that `IsSame` as a cached one updates that one, so whoever holds it sees the change.
template <class T>
Engine::Promise<RecordList<T>> GetData(LoadRequest request, bool isList) {
    const Detail::Conversion toRecords{
        [](CachedData& entry) { return JSONExtensions::SetIntoJSONArray(entry.ConvertToList<T>()); },
        [](const JSONArray& plain) {
            return JSONExtensions::SetIntoJSONArray(JSONExtensions::ConvertIntoList<T>(plain));
        }};
    return Detail::LoadArray(std::move(request), isList, toRecords).Then(&JSONExtensions::SetIntoList<T>);
}

template <class T>
Engine::Promise<RecordList<T>> GetList(LoadRequest request) {
    return GetData<T>(std::move(request), true);
}

template <class T>
Engine::Promise<std::shared_ptr<T>> GetOne(LoadRequest request) {
    return GetData<T>(std::move(request), false).Then([](const RecordList<T>& records) {
        return records.empty() ? nullptr : records.front();
    });
}

Engine::Promise<JSONArray> GetJSONArray(LoadRequest request);

/// One record for each member of an object. An expired entry is not served, and no file is sent.
template <class T>
Engine::Promise<RecordMap<T>> GetMap(LoadRequest request) {
    const auto normalise = [](const JSONObject& plain) {
        return DictionnaryExtensions::ConvertToJSON(JSONExtensions::ConvertIntoDictionary<T>(plain));
    };
    return Detail::LoadObject(std::move(request), normalise).Then(&JSONExtensions::ConvertIntoDictionary<T>);
}

/// The request alone, without the cache. Unless `isList`, the array holds the one object that was asked for.
Engine::Promise<JSONArray> GetInternetArray(LoadRequest request, bool isList);
Engine::Promise<JSONObject> GetInternetObject(LoadRequest request);

Engine::Promise<bool> FlushRequestsPool(bool isSDKInit);

/// The offline gate: whether a request may leave the device at all, new or pooled.
bool PassesOfflineGate(const std::string& route, bool adminUse);

}  // namespace DataLoader
}  // namespace Dravix::Shell
