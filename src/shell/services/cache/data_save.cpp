#include "shell/services/cache/data_save.h"

#include <algorithm>
#include <limits>

#include "shell/services/cache/data_cache.h"
#include "shell/services/requests/data_loader.h"
#include "shell/services/requests/request_handler.h"

namespace Dravix::Shell {
namespace {

constexpr const char* kValuesMember = "custom_user_data";

}  // namespace

DataSave::DataSave() {
    for (const JSONNode& key : DataCache::GetJSONArray(CACHE_KEY)) _cachedKey.push_back(key.Value());
}

bool DataSave::ExistInRam(const std::string& key) const {
    const std::string* text = _cachedData.Find(key);
    return text && *text != "null";
}

bool DataSave::ExistInCache(const std::string& key) {
    return DataCache::HasDataKey(DataCacheKey(key));
}

std::string DataSave::DataCacheKey(const std::string& key) {
    return std::string(CACHE_USER_KEY) + "_" + key;
}

std::optional<std::string> DataSave::RetrieveFromCache(const std::string& key) {
    std::optional<std::string> text = DataCache::GetValue(DataCacheKey(key)).ToText();
    if (text) {
        _cachedData[key] = *text;
    } else {
        _cachedData.erase(key);
    }
    return text;
}

void DataSave::Clear(const std::string& key) {
    _cachedData.erase(key);
    DataCache::RemoveOne(DataCacheKey(key));
    Push().IgnoreFailure();
}

void DataSave::ClearCache() {
    _cachedData.clear();
    for (const std::string& key : std::vector(_cachedKey)) Clear(key);
}

Engine::Promise<std::shared_ptr<APIResponse>> DataSave::Push() const {
    return DataLoader::GetOne<APIResponse>(
        {.route = PUSH_URL, .parameters = {{kValuesMember, DictionnaryExtensions::ConvertToJSON(_cachedData)}}});
}

Engine::Promise<APIResponse> DataSave::Pull() {
    const JSONObject parameters{{"containers_id", DataCache::GetJSONArray(CACHE_KEY)}};
    const APIResponse reply = co_await RequestHandler::Post(PULL_URL, parameters);
    if (const JSONNode values = reply.Data[kValuesMember]; values.IsObject()) {
        for (const auto& [key, value] : values.AsObject()) Store(key, value.ToString(), /*keepListOnLogout=*/false);
    }
    co_return reply;
}

void DataSave::SetMaxTimePush(int seconds) {
    TimePushEnabled = seconds != std::numeric_limits<int>::max();
    if (TimePushEnabled) MAX_TIME_PUSH = seconds;
}

void DataSave::SetMaxSetPush(int count) {
    SetPushEnabled = count != std::numeric_limits<int>::max();
    if (SetPushEnabled) MAX_SET_PUSH = count;
}

std::optional<std::string> DataSave::FindText(const std::string& key) {
    return ExistInRam(key) ? _cachedData.at(key) : RetrieveFromCache(key);
}

void DataSave::SetText(const std::string& key, std::string text) {
    Store(key, std::move(text), /*keepListOnLogout=*/true);
    ++_currentNbSet;
    if (!IsPushDue()) return;
    _currentNbSet = 0;
    _lastPushDateTime = Engine::Time::Now();
    Push().IgnoreFailure();
}

void DataSave::Store(const std::string& key, std::string text, bool keepListOnLogout) {
    _cachedData[key] = text;
    DataCache::CacheValue(DataCacheKey(key), std::move(text));
    if (std::ranges::count(_cachedKey, key) > 0) return;
    _cachedKey.push_back(key);
    DataCache::CacheJSONArray(CACHE_KEY, JSONArray::Of(_cachedKey), {.keepOnLogout = keepListOnLogout});
}

bool DataSave::IsPushDue() const {
    return (SetPushEnabled && _currentNbSet >= MAX_SET_PUSH) ||
           (TimePushEnabled && Engine::Time::Now() - _lastPushDateTime >= std::chrono::seconds(MAX_TIME_PUSH));
}

}  // namespace Dravix::Shell
