/*
 * Turns events, purchases and user properties into payloads for the studio's service and decides
 * when they leave. An event has its keys checked, the common fields added and its nulls removed,
 * then waits in _eventsList until PublishBatch hands the whole list to the subclass. User
 * properties skip the batch: each call sends the full set at once. The identity and the session
 * come from the shared TelvantiSession, the totals and properties from this client's own
 * _dataStore. Start swaps in the stored record, so totals counted before it would be lost when
 * there is one.
 */
#include "analytics/studio/telvanti_client.h"

#include <algorithm>

#include <fmt/core.h>

#include "analytics/analytics_center.h"
#include "analytics/stamps.h"
#include "analytics/studio/keys.h"
#include "analytics/studio/telvanti_session.h"
#include "engine/core/log.h"
#include "platform/device.h"
#include "shell/core/collections/dictionnary_extensions.h"
#include "shell/core/runtime/game_timer.h"
#include "shell/core/runtime/main_thread_executor.h"
#include "shell/services/cache/data_cache.h"
#include "shell/services/device/device_identifier_manager.h"

namespace Dravix::Analytics {

using namespace Keys;
using Shell::GameTimer;

namespace {

constexpr double kBatchSeconds = 5;
constexpr const char* kPlatform = "android";

// Only an absent text turns into a null, which RemoveNulls later takes out. An empty text stays a
// value.
EventValue OrNull(const std::optional<std::string>& text) {
    return text ? EventValue(*text) : EventValue();
}

std::string WithUnderscores(std::string key) {
    std::ranges::replace(key, ' ', '_');
    return key;
}

/// Only an event with all the keys of a purchase may use any of them, or be called one.
void CheckForEventLockedKeysAndFormat(EventRecord& event) {
    // Spaces are replaced before both checks, so that they see the keys in the form in which these
    // are sent.
    RenameKeys(event.parameters, WithUnderscores);
    MoveToCustomKeys(event.parameters, eventReservedKeys);
    // One missing purchase key is enough to go on: the name "purchase" becomes "custom_purchase",
    // and the purchase keys that are present are moved too.
    if (std::ranges::all_of(transacReservedKeys, [&](auto key) { return event.parameters.contains(key); })) return;
    if (event.name == TRANSAC_EVENT_NAME) event.name = "custom_" + event.name;
    MoveToCustomKeys(event.parameters, transacReservedKeys);
}

/// The event "ab <test> <group>" puts the install into that group for good.
void JoinABTest(std::string_view eventName, CommonTelvantiDataStore& store) {
    constexpr std::string_view kPrefix = "ab ";
    // For "ab shop blue" the two spaces pass, "shop blue" is left after the prefix, the space is
    // found at 4, and the test is "shop", the group "blue". With more or fewer spaces the name is
    // an ordinary event.
    if (!eventName.starts_with(kPrefix) || std::ranges::count(eventName, ' ') != 2) return;
    eventName.remove_prefix(kPrefix.size());
    const std::size_t blank = eventName.find(' ');
    store.abTestName = eventName.substr(0, blank);
    store.abGroupName = eventName.substr(blank + 1);
}

EventValue DeviceIdentifier() {
    using Manager = Shell::DeviceIdentifierManager;
    return OrNull(Manager::CanUseDeviceIdentifier() ? Manager::GetDeviceIdentifier() : std::nullopt);
}

}  // namespace

TelvantiClient::TelvantiClient() : _session(TelvantiSession::Instance()) {}

void TelvantiClient::SendEvent(const std::string& key, float value, EventParameters parameters) {
    EventRecord event{key, value, std::move(parameters)};
    // The keys are checked before the client adds its own fields, which would otherwise be judged
    // like the caller's. Nulls go last, since the added fields may bring some.
    CheckForEventLockedKeysAndFormat(event);
    UpdateEventPayloadWithMandatoryParameters(event);
    RemoveNulls(event.parameters);
    _eventsList.push_back(std::move(event));
    // Later events do not restart a running timer, so a steady flow of them cannot put the batch
    // off.
    if (!_batchTimer.IsRunning()) _batchTimer = BatchEvents().Start({});
}

void TelvantiClient::SendTransaction(const Transaction& transaction) {
    // A unit price of 2.5 and a quantity of 3 give 250 and 750. The event carries both, and
    // ltv_iap grows by 750.
    const double unitPrice = transaction.unitPrice * 100;
    const double total = unitPrice * transaction.quantity;
    AnalyticsCenter::SendEvent(TRANSAC_EVENT_NAME, {Name()}, 0,
                               {{PROD_ID, transaction.productId},
                                {CURR_CODE, transaction.currencyCode},
                                {QTY, transaction.quantity},
                                {U_PRICE, unitPrice},
                                {IAP_REVENUE, total},
                                {TRANSAC_ID, transaction.transactionId}});
    // Raised before the payload is built, so that the properties sent now include this purchase.
    _dataStore->ltv_iap += total;
    SendAllUserProperties(GenerateUserPropPayload());
}

void TelvantiClient::SetUserProperty(const std::string& name, const EventValue& value) {
    const bool isReserved = std::ranges::count(userPropReservedKeys, name) > 0;
    if (isReserved) {
        Engine::Log::Warning(
            fmt::format(R"(The key "{0}" can't be used for an user property, it will be renamed "custom_{0}".)", name));
    }
    EventValue& stored = _dataStore->userProperties[isReserved ? "custom_" + name : name];
    // Compared before the old value is overwritten. A new name starts as a null entry, so setting
    // it to null is no change and caches nothing.
    const bool changed = stored != value;
    stored = value;
    SendAllUserProperties(GenerateUserPropPayload());
    // At once, as the run may end before another batch saves the record. Properties change seldom.
    if (changed) Shell::DataCache::CacheOne(DATASTORE(), _dataStore);
}

void TelvantiClient::SetUserConsent(bool consent) {
    if (consent) return;
    // The timer stops with the list, so that the next event gets a full wait of its own.
    _eventsList.clear();
    _batchTimer.Stop();
}

bool TelvantiClient::Start() {
    Shell::MainThreadExecutor::ExecuteOnEachApplicationFocus([this](bool hasFocus) { OnAppFocusChanged(hasFocus); });
    // Without a stored record the fresh one stays, with its totals at zero. DATASTORE() is pure
    // virtual, so the constructor could not do this. It comes before the property below, whose
    // payload is built from the record.
    if (auto stored = Shell::DataCache::GetOne<SpecificTelvantiDataStore>(DATASTORE())) _dataStore = std::move(stored);
    // The null is never sent. It has the complete set published once in each run, as soon as that is possible.
    AnalyticsCenter::SetUserProperty("init", {}, {Name()});
    return true;
}

void TelvantiClient::UpdateEventPayloadWithMandatoryParameters(EventRecord& event) {
    CommonTelvantiDataStore& common = _session.DataStore();
    // Comes first, so that the event that joins a test already carries that test and group.
    JoinABTest(event.name, common);
    const EventParameters mandatory{{AB_TEST_NAME, OrNull(common.abTestName)},
                                    {AB_GROUP_NAME, OrNull(common.abGroupName)},
                                    {DATE, UtcDate()},
                                    {APP_SLUG, OrNull(common.appSlug)},
                                    {PLATFORM, kPlatform},
                                    {USER_ID, common.userId},
                                    {std::string(EventParametersKeys::DEVICE_ID), DeviceIdentifier()},
                                    {SESSION_ID, _session.Id()},
                                    {SESSION_NB, common.nb_sessions},
                                    {SESSION_PLAY_TIME, static_cast<int>(GameTimer::GetTime())},
                                    {TOTAL_PLAY_TIME, GetAndUpdateTotalPlayTime()},
                                    {APP_VERSION, Engine::Service<Platform::Device>().AppVersion()}};
    Shell::DictionnaryExtensions::Add(event.parameters, mandatory, true);
}

// Building the payload also brings the total play time up to date, so SetUserProperty, which
// caches the record afterwards, stores the fresh total.
EventParameters TelvantiClient::GenerateUserPropPayload() {
    const CommonTelvantiDataStore& common = _session.DataStore();
    EventParameters payload{{USER_ID, common.userId},
                            {APP_SLUG, OrNull(common.appSlug)},
                            {PLATFORM, kPlatform},
                            {IDFA, OrNull(common.idfa)},
                            {ADID, OrNull(common.adid)},
                            {COUNTRY, OrNull(common.country)},
                            {GENDER, OrNull(common.gender)},
                            {NB_SESSIONS, common.nb_sessions},
                            {TOTAL_PLAY_TIME, GetAndUpdateTotalPlayTime()},
                            {LTV_IAP, _dataStore->ltv_iap},
                            {LAST_SESSION_DATE, common.lastSessionDate},
                            {INSTALL_DATE, common.installDate},
                            {CLIENT_TMSTP, std::to_string(UnixSeconds())}};
    Shell::DictionnaryExtensions::Add(payload, _dataStore->userProperties, false);
    RemoveNulls(payload);
    return payload;
}

int TelvantiClient::GetAndUpdateTotalPlayTime() {
    // With 100 stored, a previous time of 12 and a timer at 20.5, the total becomes 108.5 and 108
    // is returned; the fraction stays in the record. The next call counts from 20.5, so no second
    // is added twice.
    const double now = GameTimer::GetTime();
    _dataStore->totalPlayTime += static_cast<float>(now - std::exchange(_previousSessionTime, now));
    return static_cast<int>(_dataStore->totalPlayTime);
}

Engine::Routine TelvantiClient::BatchEvents() {
    co_await Engine::RealSeconds(kBatchSeconds);
    // The last step of the routine, since PublishBatch stops the very timer that runs it.
    if (!_eventsList.empty()) PublishBatch(false);
}

void TelvantiClient::FlushBatching() {
    if (!_batchTimer.IsRunning()) return;
    if (debugLogEvents) {
        Engine::Log::Info(fmt::format("{} - FlushBatching: sending {} events", Name(), _eventsList.size()));
    }
    PublishBatch(true);
}

void TelvantiClient::PublishBatch(bool flushing) {
    // The timer is stopped and the list emptied before the events are handed over, so an event
    // sent meanwhile opens a new batch with its own timer.
    _batchTimer.Stop();
    SendFinalEvents(std::exchange(_eventsList, {}), flushing);
    SaveDataStoreState();
}

void TelvantiClient::SaveDataStoreState() const {
    // Two records change between batches: the session's, when an A/B test is joined, and this
    // client's totals.
    _session.Save();
    Shell::DataCache::CacheOne(DATASTORE(), _dataStore);
}

void TelvantiClient::OnAppFocusChanged(bool hasFocus) {
    if (!hasFocus) FlushBatching();
    // The session call stays left of the &&, as it must run even when logging is off. Of several
    // clients, only the first to report the return gets true.
    if (_session.OnAppFocusChanged(hasFocus) && debugLogEvents) {
        Engine::Log::Info("Updating the Telvanti session_id because the app was on background for more than 10 min.");
    }
}

}  // namespace Dravix::Analytics
