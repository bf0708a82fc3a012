#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/promise.h"
#include "engine/core/time.h"
#include "engine/reflect/json_serializer.h"
#include "shell/core/collections/ordered_map.h"
#include "shell/core/singletons/singleton.h"
#include "shell/services/requests/api_response.h"

namespace Dravix::Shell {

class UndefinedKeyException final : public std::runtime_error {
public:
    explicit UndefinedKeyException(const std::string& key)
        : runtime_error("YOU ARE TRYING TO ACCESS A KEY THAT DOESN'T EXIST THE SHAMEFUL KEY IS → " + key) {}
};

/// The user's small named values, each kept in the `DataCache` as its JSON text. Every few writes, or at the first
/// write after a while, those in memory are offered to the backend.
class DataSave final : public Singleton<DataSave> {
public:
    static constexpr const char* CACHE_KEY = "data_save_key";
    static constexpr const char* CACHE_USER_KEY = "user_data";
    static constexpr const char* PULL_URL = "/custom_user_data/get";
    static constexpr const char* PUSH_URL = "/custom_user_data/send";
    static constexpr int DEFAULT_MAX_TIME_PUSH = 30;
    static constexpr int DEFAULT_MAX_SET_PUSH = 10;

    DataSave();

    bool TimePushEnabled = true;
    bool SetPushEnabled = true;
    int MAX_TIME_PUSH = DEFAULT_MAX_TIME_PUSH;  ///< Seconds.
    int MAX_SET_PUSH = DEFAULT_MAX_SET_PUSH;    ///< Writes.

    template <class T>
    T Set(const std::string& key, T data) {
        SetText(key, Engine::JsonSerializer::Serialize(data));
        return data;
    }

    /// Throws an `UndefinedKeyException` for a missing key, and a `SerializationError` for a value that is no T.
    template <class T>
    T Get(const std::string& key) {
        const std::optional<std::string> text = FindText(key);
        if (!text || *text == "null") throw UndefinedKeyException(key);
        return Engine::JsonSerializer::Deserialize<T>(*text);
    }

    /// The default when the key is missing or its record is damaged.
    template <class T>
    T Get(const std::string& key, T defaultValue) {
        return FindText(key) ? Get<T>(key) : std::move(defaultValue);
    }

    bool Exist(const std::string& key) const { return ExistInRam(key) || ExistInCache(key); }
    bool ExistInRam(const std::string& key) const;
    static bool ExistInCache(const std::string& key);
    static std::string DataCacheKey(const std::string& key);

    /// Brings a value's text back into memory, and returns it.
    std::optional<std::string> RetrieveFromCache(const std::string& key);

    /// Removes a value, and pushes. Its key stays listed.
    void Clear(const std::string& key);
    void ClearCache();

    /// The loader sends only admin and public routes, so this rejects with "OFFLINE SELECTED".
    Engine::Promise<std::shared_ptr<APIResponse>> Push() const;
    /// Asks the backend for the listed keys, and stores what it answers.
    Engine::Promise<APIResponse> Pull();

    /// The largest `int` switches the rule off, and any other value on.
    void SetMaxTimePush(int seconds);
    void SetMaxSetPush(int count);
    void DisableTimePush() { TimePushEnabled = false; }
    void DisableSetPush() { SetPushEnabled = false; }

private:
    std::optional<std::string> FindText(const std::string& key);
    void SetText(const std::string& key, std::string text);
    void Store(const std::string& key, std::string text, bool keepListOnLogout);
    bool IsPushDue() const;

    OrderedMap<std::string, std::string> _cachedData;  ///< The JSON texts that this run has written or read.
    std::vector<std::string> _cachedKey;               ///< Every key ever written, oldest first.
    int _currentNbSet = 0;                             ///< Writes since the last push.
    Engine::DateTime _lastPushDateTime = Engine::Time::Now();
};

}  // namespace Dravix::Shell
