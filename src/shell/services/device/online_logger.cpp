#include "shell/services/device/online_logger.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/chrono.h>

#include "platform/device.h"
#include "shell/services/cache/data_cache.h"
#include "shell/services/cache/data_save.h"
#include "shell/services/cloud/service_addresses.h"
#include "shell/services/device/dravixer_checker.h"
#include "shell/services/web/web_request.h"

namespace Dravix::Shell {
namespace {

using namespace Engine;
using SessionId = OnlineLogger::SessionId;

/// Oldest first. A list that cannot be read must not keep the game from starting.
std::vector<SessionId> StoredIds() {
    try {
        return DataSave::Instance().Get<std::vector<SessionId>>(OnlineLogger::idStoreKey, {});
    } catch (const std::runtime_error&) {
        return {};
    }
}

std::string LogsKey(SessionId id) {
    return OnlineLogger::cachedLogsKey + std::to_string(id);
}

void RemoveSession(SessionId id) {
    DataCache::RemoveOne(LogsKey(id));
    OnlineLogger::RemoveFromIdStore(id);
}

/// As in "2024-05-01T10:20:30.1234567Z".
std::string RoundTripText(DateTime time) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:07}Z", fmt::gmtime(std::chrono::system_clock::to_time_t(seconds)),
                       (time - seconds) / std::chrono::nanoseconds(100));
}

const char* LogTypeName(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
        default: return "log";
    }
}

JSONObject LogEntry(const LogLine& line) {
    const auto& device = Service<Platform::Device>();
    return {{"log", line.text},
            {"deviceId", device.UniqueIdentifier()},
            {"deviceName", device.Model()},
            {"service", device.BundleId()},
            {"date", RoundTripText(Time::Now())},
            {"type", "app"},
            {"logType", LogTypeName(line.level)},
            // The engine's lines carry none, and an empty text would cost the entry this member.
            {"stackTrace", "unavailable"},
            {"env", "prod"}};
}

JSONNode NestedLines(const JSONObject& logsRequest) {
    return logsRequest["update"]["data"]["logs"];
}

}  // namespace

void OnlineLogger::InstantiateOnGameStart() {
    if (DravixerChecker::IsDravixer()) Instance();
}

OnlineLogger::OnlineLogger() {
    if (!DravixerChecker::IsDravixer()) return;
    Log::Info("Create Logger");
    HandleLogsLimit();
    UploadSavedLogs();
    BeginSession();
}

std::string OnlineLogger::GetCurrentLogsKey() const {
    return LogsKey(_sessionTimeStamp);
}

JSONObject OnlineLogger::GetCurrentLogsObject() const {
    return TryGetSavedLogsSession(_sessionTimeStamp);
}

JSONObject OnlineLogger::TryGetSavedLogsSession(SessionId id) {
    return DataCache::GetJSONObject(LogsKey(id));
}

void OnlineLogger::RemoveFromIdStore(SessionId id) {
    std::vector<SessionId> ids = StoredIds();
    std::erase(ids, id);
    DataSave::Instance().Set(idStoreKey, ids);
}

JSONObject OnlineLogger::PartitionLogsObject(const JSONObject& logsRequest, int divider) {
    if (divider <= 0) throw std::invalid_argument("The divider must be positive.");
    std::vector<JSONNode> lines = NestedLines(logsRequest).Children();
    lines.resize(lines.size() / divider);
    return FormatLogsRequest(JSONArray::Of(lines));
}

void OnlineLogger::CutLogsObject(const JSONObject& logsRequest, int length) {
    const JSONNode lines = NestedLines(logsRequest);
    for (int left = std::min(length, lines.Count()); left > 0; --left) lines.Remove(0);
}

void OnlineLogger::HandleLogsLimit() {
    std::vector<SessionId> withoutErrors;
    for (const SessionId id : StoredIds()) {
        if (const JSONObject session = TryGetSavedLogsSession(id); session == nullptr) {
            RemoveSession(id);
        } else if (!session["keepSession"].ToBool()) {
            withoutErrors.push_back(id);
        }
    }
    std::ranges::sort(withoutErrors);
    for (std::size_t i = 0; i + savedSessionsLimit < withoutErrors.size(); ++i) RemoveSession(withoutErrors[i]);
}

void OnlineLogger::UploadSavedLogs() {
    if (ServiceAddresses::Instance().logServiceUrl.empty()) return;
    const std::vector<SessionId> ids = StoredIds();
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
        SendLogsRequest(FormatLogsRequest(TryGetSavedLogsSession(*id)["logs"].AsArray()), *id);
    }
}

Task<> OnlineLogger::SendLogsRequest(JSONObject savedLogs, SessionId id) {
    const std::string serviceURL = ServiceAddresses::Instance().logServiceUrl + "/api/public/logs/save";
    bool success = true;
    try {
        co_await WebRequest::PostRequest(serviceURL, savedLogs);
    } catch (const std::exception& error) {
        success = false;
        Log::Warning(
            fmt::format("[Online Logger] Failed to send log with id {} to {} : {}", id, serviceURL, error.what()));
    }
    if (success) {
        Log::Info(fmt::format("[Online Logger] Logs with id {} sent with success !", id));
        RemoveSession(id);
    }
    LogsSent.Raise(savedLogs, success);
}

void OnlineLogger::BeginSession() {
    std::vector<SessionId> ids = StoredIds();
    _sessionTimeStamp = static_cast<SessionId>(DataCache::GetTimeStamp());
    // A clock that was set back must not make this session overwrite a stored one.
    while (std::ranges::count(ids, _sessionTimeStamp) > 0) ++_sessionTimeStamp;
    ids.push_back(_sessionTimeStamp);
    DataSave::Instance().Set(idStoreKey, ids);
    Log::Stream().Add(_life.Get(), this, &OnlineLogger::OnLogReceived);
}

void OnlineLogger::OnLogReceived(const LogLine& line) {
    if (std::exchange(_isStoring, true)) return;
    if (line.level == LogLevel::Error || line.level == LogLevel::Exception) _keepLogsSession = true;
    _cachedLogs.Add(LogEntry(line));

    const JSONObject session{{"keepSession", _keepLogsSession}};
    session["sessionId"] = "";
    session["logs"] = _cachedLogs;
    DataCache::CacheJSONObject(GetCurrentLogsKey(), session);
    _isStoring = false;
}

}  // namespace Dravix::Shell
