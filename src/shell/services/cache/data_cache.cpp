#include "shell/services/cache/data_cache.h"

#include <algorithm>
#include <limits>
#include <map>
#include <mutex>
#include <set>

#include "engine/core/main_thread.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/storage/preferences.h"
#include "shell/core/log/shell_log.h"
#include "shell/core/runtime/main_thread_executor.h"
#include "shell/services/build/symbols_manager.h"
#include "shell/services/cloud/workspace_settings.h"
#include "shell/services/web/secrets.h"

namespace Dravix::Shell::DataCache {
namespace {

namespace Preferences = Engine::Preferences;

constexpr const char* KEY_FOR_KEYS = "key_for_keys";

struct State {
    std::recursive_mutex mutex;  ///< Recursive, as records and listeners of the log may use the cache themselves.
    bool isInitialized = false;
    std::map<std::string, std::shared_ptr<CachedData>> entries;  ///< By the caller's key, with no environment.
    std::vector<std::string> keysToRemove;                       ///< At a log-out.
    std::set<std::string> awaitingDelete;  ///< Store keys that another thread has removed since the last update.
};

void ExecuteOnMainThread(std::function<void()> action) {
    Engine::MainThread::IsCurrent() ? action() : MainThreadExecutor::ExecuteInUpdate(std::move(action));
}

void LogLine(std::string text) {
    ExecuteOnMainThread([text = std::move(text)] { ShellLog::Log(text); });
}

bool NeedProdKey(const std::string& key, ENVIRONMENT environment) {
    return environment == ENVIRONMENT::PRODUCTION || key == WorkspaceSettings::CACHE_KEY ||
           key == SymbolsManager::CACHE_KEY;
}

std::string GetCacheKey(const std::string& key, OptionalEnvironment environment) {
    const ENVIRONMENT chosen = environment.value_or(WorkspaceSettings::GetEnvironment());
    return NeedProdKey(key, chosen) ? key : Engine::NameOf(chosen) + "_" + key;
}

std::string GetData(const std::string& storeKey) {
    std::string text = Preferences::GetString(storeKey);
    LogLine("Retrieved Key : " + storeKey + " - Value : " + MaskSecrets(text));
    return text;
}

void StoreData(const std::string& storeKey, const std::string& text) {
    Preferences::SetString(storeKey, text);
    Preferences::Flush();
    LogLine("Store Key : " + storeKey + " - Value : " + MaskSecrets(text));
}

void DeleteKey(const std::string& storeKey) {
    Preferences::DeleteKey(storeKey);
    Preferences::Flush();
    LogLine("Delete Key : " + storeKey);
}

std::vector<std::string> LoadKeyList() {
    std::vector<std::string> keys;
    try {
        const JSONArray stored = JSON::Parse(GetData(GetCacheKey(KEY_FOR_KEYS, {}))).AsArray();
        for (const JSONNode& key : stored) keys.push_back(key.Value());
    } catch (const JSONParseError& error) {
        LogLine(error.what());
    }
    return keys;
}

/// The cache's state with its key list loaded, locked for as long as this lives.
class LockedState {
public:
    LockedState() {
        if (!std::exchange(_state.isInitialized, true)) _state.keysToRemove = LoadKeyList();
    }

    State* operator->() const { return &_state; }

private:
    State& _state = Engine::PerRun<State>();
    std::scoped_lock<std::recursive_mutex> _lock{_state.mutex};
};

void StoreKeyList(const LockedState& state, OptionalEnvironment environment) {
    StoreData(GetCacheKey(KEY_FOR_KEYS, environment), JSONArray::Of(state->keysToRemove).ToString());
}

void StoreEntry(const std::string& key, const CacheOptions& options) {
    const LockedState state;
    const auto entry = state->entries.find(key);
    if (entry == state->entries.end()) return;
    StoreData(GetCacheKey(key, options.environment), entry->second->ToString());

    if (options.keepOnLogout || std::ranges::count(state->keysToRemove, key) > 0) return;
    state->keysToRemove.push_back(key);
    StoreKeyList(state, options.environment);
}

std::shared_ptr<CachedData> ParseEntry(const std::string& text) {
    const JSONNode envelope = JSON::Parse(text);
    if (!envelope.IsObject()) throw JSONParseError("The stored text is not a JSON object.");
    return std::make_shared<CachedData>(envelope.AsObject());
}

std::int64_t LifetimeOf(const CacheOptions& options) {
    const auto unit = static_cast<std::int64_t>(options.timeUnit);
    const std::int64_t longest = std::numeric_limits<std::int64_t>::max() / unit;
    return std::clamp(options.time, -longest, longest) * unit;
}

}  // namespace

double GetTimeStamp() {
    const auto sinceEpoch = Engine::Time::Now().time_since_epoch();
    return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
}

bool HasDataKey(const std::string& key, OptionalEnvironment environment) {
    const std::string storeKey = GetCacheKey(key, environment);
    return !LockedState()->awaitingDelete.contains(storeKey) && Preferences::HasKey(storeKey);
}

std::shared_ptr<CachedData> GetCachedData(const std::string& key, OptionalEnvironment environment) {
    const LockedState state;
    if (const auto known = state->entries.find(key); known != state->entries.end()) return known->second;
    if (!HasDataKey(key, environment)) return nullptr;

    const std::string text = GetData(GetCacheKey(key, environment));
    if (text.empty()) return nullptr;
    try {
        return state->entries[key] = ParseEntry(text);
    } catch (const JSONParseError& error) {
        LogLine(std::string("Error : ") + error.what());
        RemoveOne(key, environment);
        return nullptr;
    }
}

void Detail::ReadValid(const std::string& key, OptionalEnvironment environment,
                       const std::function<void(CachedData&)>& read) {
    const LockedState state;
    try {
        if (const auto entry = GetCachedData(key, environment); entry && entry->IsValid()) read(*entry);
    } catch (const std::exception& error) {
        LogLine(std::string("Error : ") + error.what());
    }
}

JSONArray GetJSONArray(const std::string& key, OptionalEnvironment environment) {
    const LockedState state;
    const bool wasInMemory = state->entries.contains(key);
    JSONArray array = nullptr;
    Detail::ReadValid(key, environment, [&](CachedData& entry) {
        array = wasInMemory ? JSON::Parse(entry.Data.ToString()).AsArray() : entry.GetJSONArray();
    });
    return array;
}

JSONObject GetJSONObject(const std::string& key, OptionalEnvironment environment) {
    JSONObject object = nullptr;
    Detail::ReadValid(key, environment, [&](CachedData& entry) { object = entry.FirstObject(); });
    return object;
}

JSONNode GetValue(const std::string& key, JSONNode defaultValue, OptionalEnvironment environment) {
    const LockedState state;
    const JSONObject object = GetJSONObject(key, environment);
    return object == nullptr ? std::move(defaultValue) : object["value"];
}

void CacheJSONArray(const std::string& key, const JSONArray& array, const CacheOptions& options) {
    const LockedState state;
    state->entries[key] = std::make_shared<CachedData>(array, LifetimeOf(options), GetTimeStamp());
    state->awaitingDelete.erase(GetCacheKey(key, options.environment));
    ExecuteOnMainThread([key, options] { StoreEntry(key, options); });
}

void CacheJSONObject(const std::string& key, const JSONObject& object, const CacheOptions& options) {
    CacheJSONArray(key, JSONArray::Of({object}), options);
}

void CacheValue(const std::string& key, JSONNode value, const CacheOptions& options) {
    CacheJSONObject(key, {{"value", std::move(value)}}, options);
}

void RemoveOne(const std::string& key, OptionalEnvironment environment) {
    const LockedState state;
    if (!HasDataKey(key, environment)) return;
    const std::string storeKey = GetCacheKey(key, environment);
    std::erase(state->keysToRemove, key);
    state->entries.erase(key);
    state->awaitingDelete.insert(storeKey);

    ExecuteOnMainThread([storeKey, environment] {
        const LockedState later;
        if (later->awaitingDelete.erase(storeKey) > 0) DeleteKey(storeKey);
        StoreKeyList(later, environment);
    });
}

void RemoveAll(OptionalEnvironment environment) {
    const LockedState state;
    const std::vector<std::string> lastFirst(state->keysToRemove.rbegin(), state->keysToRemove.rend());
    for (const std::string& key : lastFirst) RemoveOne(key, environment);
}

void ClearLists() {
    LockedState()->entries.clear();
}

}  // namespace Dravix::Shell::DataCache
