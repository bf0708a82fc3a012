/*
 * Keeps the install's common record and the id of the current session. Construction makes a new
 * id, loads or creates the record, counts the run and saves. Afterwards the clients report focus
 * changes, and a long absence replaces the id alone.
 */
#include "analytics/studio/telvanti_session.h"

#include "analytics/stamps.h"
#include "engine/core/log.h"
#include "platform/device.h"
#include "shell/services/cache/data_cache.h"
#include "shell/services/cloud/application_settings.h"

namespace Dravix::Analytics {
namespace {

constexpr int kAbsenceThatEndsASession = 600;  ///< Seconds.

}  // namespace

TelvantiSession::TelvantiSession() : _sessionId(NewGuid()) {
    RetrieveCommonDataStore();
}

void TelvantiSession::Save() const {
    Shell::DataCache::CacheOne(COMMON_DATASTORE, _commonDataStore);
}

bool TelvantiSession::OnAppFocusChanged(bool hasFocus) {
    if (!hasFocus) {
        _lostFocusTsInSeconds = UnixSeconds();
        return false;
    }
    // Without a noted loss of focus there is no absence to measure. After 599 seconds the id
    // stays, at 600 it changes.
    if (!_lostFocusTsInSeconds || UnixSeconds() - *_lostFocusTsInSeconds < kAbsenceThatEndsASession) return false;
    _sessionId = NewGuid();
    // Forgotten once used, so that the next client to report the same return does not change the
    // id again.
    _lostFocusTsInSeconds.reset();
    return true;
}

void TelvantiSession::RetrieveCommonDataStore() {
    _commonDataStore = Shell::DataCache::GetOne<CommonTelvantiDataStore>(COMMON_DATASTORE);
    // A damaged record that names no user would make every later event anonymous.
    if (!_commonDataStore || _commonDataStore->userId.empty()) CreateCommonDataStore();
    CommonTelvantiDataStore& store = DataStore();
    ++store.nb_sessions;
    // The date of the previous run moves to lastSessionDate as today's takes its place. On a first
    // run both are the day of creation.
    store.lastSessionDate = std::exchange(store.currentSessionDate, UtcDate());
    Save();
}

void TelvantiSession::CreateCommonDataStore() {
    _commonDataStore = std::make_shared<CommonTelvantiDataStore>();
    CommonTelvantiDataStore& store = DataStore();
    store.userId = NewGuid();
    if (const auto application = Shell::ApplicationSettings::Instance().GetSelectedApplication()) {
        store.appSlug = application->Slug;
    }
    store.installDate = store.currentSessionDate = UtcDate();

    Engine::Service<Platform::Device>().RequestAdvertisingIdentifier().Then(
        [this](const Platform::AdvertisingIdentifier& answer) {
            // The answer may come after the constructor has saved, hence the second save. The
            // record is looked up anew, not through the local reference, which may be gone by
            // then.
            DataStore().idfa = answer.id;
            Save();  // No later run asks again.
            Engine::Log::Info("advertisingId: " + answer.id + " " + ValueText(answer.trackingEnabled) + " " +
                              answer.error);
        });
}

}  // namespace Dravix::Analytics
