#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "analytics/studio/telvanti_data_stores.h"
#include "shell/core/singletons/singleton.h"

namespace Dravix::Analytics {

/// Who is playing, and in which session: what all the studio's clients of a run share. Its first use counts the run.
class TelvantiSession final : public Shell::Singleton<TelvantiSession> {
public:
    static constexpr const char* COMMON_DATASTORE = "CommonTelvantiDataStore";

    TelvantiSession();

    CommonTelvantiDataStore& DataStore() const { return *_commonDataStore; }
    void Save() const;

    const std::string& Id() const { return _sessionId; }

    /// Ten minutes in the background end the session: true when it has taken a new id. Its number stays.
    bool OnAppFocusChanged(bool hasFocus);

private:
    void RetrieveCommonDataStore();
    void CreateCommonDataStore();

    std::shared_ptr<CommonTelvantiDataStore> _commonDataStore;
    std::optional<std::int64_t> _lostFocusTsInSeconds;
    std::string _sessionId;
};

}  // namespace Dravix::Analytics
