#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/promise.h"
#include "shell/core/json/json.h"
#include "shell/core/singletons/singleton.h"

namespace Dravix::Shell {

/// On a staff install, keeps every log line of a run (a session) in the `DataCache`, and uploads the stored sessions
/// at the next start. Each line stores the whole session again. On other installs it is inert.
class OnlineLogger final : public Singleton<OnlineLogger> {
public:
    /// The Unix time in milliseconds at which a session began.
    using SessionId = std::int64_t;

    static constexpr const char* loggerPrefix = "OnlineLogger_";  ///< Of both keys.
    static constexpr const char* idStoreKey = "OnlineLogger_IdStore";
    static constexpr const char* cachedLogsKey = "OnlineLogger_CachedLogs_";
    /// How many sessions without an error are kept. One with an error stays until it has been uploaded.
    static constexpr std::size_t savedSessionsLimit = 10;

    /// The start-up hook for before the first scene loads.
    static void InstantiateOnGameStart();
    /// Leaves the logger as it is: a session lasts to the end of its run.
    static void DestroyInstance() {}

    OnlineLogger();

    /// After each upload: its request, and whether it succeeded.
    Engine::Event<JSONObject, bool> LogsSent;

    std::string GetCurrentLogsKey() const;
    /// None before the first line.
    JSONObject GetCurrentLogsObject() const;

    /// None when no such session is stored.
    static JSONObject TryGetSavedLogsSession(SessionId id);
    static JSONObject FormatLogsRequest(const JSONArray& savedLogs) { return {{"logs", savedLogs}}; }
    /// One upload. The stored session goes if it succeeds, and stays for the next start if not. The service must
    /// answer with a 2xx status and JSON or nothing: any other body, such as a network's sign-in page, fails the
    /// upload, so the session is posted again at every start.
    Engine::Task<> SendLogsRequest(JSONObject savedLogs, SessionId id);
    static void RemoveFromIdStore(SessionId id);

    /// For splitting a request that has its lines at "update" / "data" / "logs". The first gives a request with the
    /// first count / `divider` of them, and the second removes the first `length` of them.
    static JSONObject PartitionLogsObject(const JSONObject& logsRequest, int divider);
    static void CutLogsObject(const JSONObject& logsRequest, int length);

private:
    static void HandleLogsLimit();
    void UploadSavedLogs();
    void BeginSession();
    void OnLogReceived(const Engine::LogLine& line);

    SessionId _sessionTimeStamp = 0;
    JSONArray _cachedLogs;
    bool _keepLogsSession = false;  ///< An error has been logged.
    bool _isStoring = false;        ///< The cache logs its writes, and to capture those would never end.
    Engine::LifetimeSource _life;
};

}  // namespace Dravix::Shell
