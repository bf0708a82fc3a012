/*
 * Delivers events, transactions and user properties to the analytics providers, but only after
 * Init has been called and the player allows it. Calls pass through WhenStarted, which drops them
 * while sending is refused and otherwise holds them until Start has finished. They then go to a
 * queue per provider, found by name. The providers, the start promise, the permission and the
 * event context are shared through one State per run. Switching permission off ends its lifetime,
 * which also cancels the calls still waiting for the start.
 */
#include "analytics/analytics_center.h"

#include <algorithm>

#include "analytics/analytics_provider_config.h"
#include "analytics/provider_queue.h"
#include "analytics/stamps.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/storage/preferences.h"
#include "shell/core/log/shell_log.h"
#include "shell/core/reflection/types_getter.h"
#include "shell/core/text/ascii.h"
#include "shell/core/utilities/stored_count.h"
#include "shell/services/device/device_identifier_manager.h"
#include "shell/services/device/dravixer_checker.h"

namespace Dravix::Analytics::AnalyticsCenter {
namespace {

using Providers = Shell::OrderedMap<std::string, std::unique_ptr<ProviderQueue>>;

struct State {
    // Keyed by the provider's exact name, and empty until the first Start.
    Providers providers;
    bool isWanted = false;  ///< `Init` has been called: the center starts as soon as analytics is allowed.
    // Resolved at the end of a successful Start and not reset afterwards, even when permission is
    // withdrawn.
    Engine::Promise<> started;
    Engine::LifetimeSource permission;  ///< Ends when sending is switched off.
    EventContext context;
};

State& Center() {
    return Engine::PerRun<State>();
}

Providers GetProvidersInstances() {
    Providers providers;
    for (const auto& provider : Shell::TypesGetter::GetClassesThatInheritFrom<IAnalyticsProvider>()) {
        std::unique_ptr<ProviderQueue>& queue = providers[provider->Name()];
        // Indexing the map creates an empty slot for a new name, so a filled slot means the name
        // is taken. The map is still local here, so a throw leaves the center without providers.
        if (queue) throw std::invalid_argument("Two analytics providers are named " + provider->Name() + ".");
        queue = std::make_unique<ProviderQueue>(provider);
    }
    return providers;
}

/// The settings entry that a provider starts with, or null.
std::shared_ptr<AnalyticsConfigTemplate> EntryOf(const IAnalyticsProvider& provider) {
    for (const auto& entry : AnalyticsProviderConfig::Instance().configurations) {
        if (Shell::EqualsIgnoringCase(entry->Name(), provider.Name())) return entry;
    }
    return nullptr;
}

// A provider without a settings entry is not started. Consent is given before Init, so that the
// provider knows it when it starts.
void InitProvider(IAnalyticsProvider& provider) {
    if (auto entry = EntryOf(provider)) {
        provider.SetUserConsent(true);
        provider.Init(std::move(entry));
    }
}

template <class Predicate>
ProviderNames NamesOfEntries(Predicate matches) {
    ProviderNames names;
    for (const auto& entry : AnalyticsProviderConfig::Instance().configurations) {
        // std::invoke accepts a lambda as well as a pointer to a member function, such as the one
        // GetUAProviders passes.
        if (std::invoke(matches, *entry)) names.push_back(entry->Name());
    }
    return names;
}

/// Runs `dispatch` once the center exists, if sending is allowed from now until then.
Engine::Task<> WhenStarted(std::function<void()> dispatch) {
    // A refused call is dropped, not kept for later, and its task still counts as done.
    if (Center().permission.HasEnded()) return Engine::Task<>::Resolved();
    // The permission is taken now and tested again at dispatch. If the player refuses and then
    // agrees while the call waits, the lifetime held here has ended, so the call is not sent under
    // the newer permission.
    return Center().started.Then([permission = Center().permission.Get(), dispatch = std::move(dispatch)] {
        if (!permission.HasEnded()) dispatch();
    });
}

// Null for an unknown name, which the senders skip. The pointer belongs to the center.
ProviderQueue* FindQueue(const std::string& name) {
    const auto* queue = Center().providers.Find(name);
    return queue ? queue->get() : nullptr;
}

Engine::Task<> CallEach(ProviderNames providers, ProviderQueue::Call call) {
    // The names and the call move into the closure, because it may run long after CallEach has
    // returned.
    return WhenStarted([providers = std::move(providers), call = std::move(call)] {
        for (const std::string& name : providers) {
            if (ProviderQueue* queue = FindQueue(name)) queue->Push(call);
        }
    });
}

bool IsTelvanti(const std::string& providerName) {
    return Shell::ToLower(providerName).find("telvanti") != std::string::npos;
}

std::string NewEventId() {
    return GetCurrentUtcTimestamp() + "_" + NewGuid();
}

// "Level_Start" becomes "level start", so spellings that differ only in case or underscores count
// as one event.
std::string Normalized(std::string text) {
    std::ranges::replace(text, '_', ' ');
    return Shell::ToLower(std::move(text));
}

// Counts on this device across runs: a stored 4 is saved as 5, and 5 is returned. SendEvent calls
// it before the permission check, so events that are dropped later are counted too.
int CountOccurrence(const std::string& eventName) {
    const std::string key = "event_occurence_" + eventName;
    const int count = Shell::StoredCount(key) + 1;
    Engine::Preferences::SetInt(key, count);
    return count;
}

// Changes the map it is given. The caller's names are cleaned first and the context is written
// last, so context values replace a caller's entries of the same name, and their keys are not
// normalised.
void NormalizeParameters(EventParameters& parameters, int occurrence) {
    using namespace EventParametersKeys;
    RenameForbiddenKeys(parameters);
    RemoveNulls(parameters);
    RenameKeys(parameters, Normalized);

    const EventContext& context = Context();
    parameters[EVENT_OCC] = occurrence;
    if (!context.lastOpenedMenuName.empty()) parameters[MENU] = context.lastOpenedMenuName;
    if (!context.lastModeNameStarted.empty()) parameters[MODE] = context.lastModeNameStarted;
    // A negative level means that none has started. Level 0 is a real one and is sent.
    if (context.lastLevelStarted >= 0) parameters[LEVEL] = context.lastLevelStarted;
}

/// What one audience hears of an event, normalised.
struct Hearing {
    ProviderNames providers;
    EventParameters parameters;
};

void CompleteSendingEvent(const std::string& key, const ProviderNames& providers, float value,
                          const EventParameters& parameters, const std::string& id) {
    if (providers.empty()) Engine::Log::Warning("Event " + key + " couldn't be sent because no provider was given.");
    for (const std::string& name : providers) {
        ProviderQueue* queue = FindQueue(name);
        if (!queue) continue;
        // A copy per provider, so the id added for one does not reach the others.
        EventParameters own = parameters;
        if (IsTelvanti(name)) own["id"] = id;
        queue->Push([key, value, own = std::move(own)](IAnalyticsProvider& to) { to.SendEvent(key, value, own); });
    }
}

void CompleteSendingTransaction(const ProviderNames& providers, Transaction transaction) {
    for (const std::string& name : providers) {
        ProviderQueue* queue = FindQueue(name);
        if (!queue) continue;
        // These two count a purchase by its id. The providers after them get the same one.
        if (transaction.transactionId.empty() && (IsTelvanti(name) || name == "Adjust")) {
            // An id that the caller supplied is kept. The transaction is a copy, so a new id is
            // not seen by the caller.
            transaction.transactionId = NewEventId();
        }
        queue->Push([transaction](IAnalyticsProvider& to) { to.SendTransaction(transaction); });
    }
}

/// Makes and starts the providers, once. Nothing of this may happen before the player allows analytics: a vendor's
/// SDK sends data of its own once it has started, and the studio's client asks for the advertising identifier as
/// it is made.
void Start() {
    // Makes repeated calls harmless once a start has succeeded.
    if (Center().started.IsResolved()) return;
    // Those of a start that failed are kept: they may be listening already.
    if (Center().providers.empty()) Center().providers = GetProvidersInstances();
    // This goes through WhenStarted like any other call, so it waits for the Resolve below and
    // reaches the providers after they have been started.
    SetUserProperty("is Dravixer", Shell::DravixerChecker::IsDravixer());
    for (const auto& [name, queue] : Center().providers) InitProvider(queue->Provider());
    if (Shell::DeviceIdentifierManager::CanUseDeviceIdentifier()) {
        SetUserProperty(std::string(EventParametersKeys::DEVICE_ID),
                        Shell::DeviceIdentifierManager::GetDeviceIdentifier().value_or(""), GetAllProviders());
    }
    // Releases the calls that were waiting. It comes last, so that an exception above leaves the
    // center unstarted and a later call can try again.
    Center().started.Resolve();
}

}  // namespace

// Remembers the wish even when analytics is refused, and SetSendingAllowed then starts the center
// when the player agrees. An exception from Start reaches the caller here.
void Init() {
    Center().isWanted = true;
    if (!Center().permission.HasEnded()) Start();
}

void SetSendingAllowed(bool allowed) {
    State& center = Center();
    if (!allowed) {
        // Ended first, so nothing new gets in while the queues are emptied and the providers hear
        // the refusal.
        center.permission.End();
        for (const auto& [name, queue] : center.providers) {
            queue->Clear();
            queue->Provider().SetUserConsent(false);
        }
        return;
    }
    // Already allowed, so there is nothing to renew and the providers are not told again.
    if (!center.permission.HasEnded()) return;
    // Must come before Start, whose user properties would be dropped if the permission were still
    // ended.
    center.permission.Renew();
    if (!center.isWanted) return;
    if (center.started.IsResolved()) {
        // Those that started have heard the refusal, and hear the new answer as they heard the first.
        for (const auto& [name, queue] : center.providers) {
            // The same test that InitProvider uses, so only providers that were given a start are
            // told.
            if (EntryOf(queue->Provider())) queue->Provider().SetUserConsent(true);
        }
        return;
    }
    try {
        Start();
    } catch (const std::exception& error) {
        // Logged as the start-up chain logs it. The player's answer is kept all the same.
        Shell::ShellLog::LogError(Shell::LogSource::Analytics, std::string("Fail to Init : ") + error.what());
    }
}

// The caller's map is normalised in place, so it holds the cleaned names and the context values
// afterwards.
void SendEvent(std::string key, const ProviderNames& providers, float value, EventParameters& parameters) {
    SendEvent(std::move(key), value, {{providers, parameters}});
}

// Prepares everything at the time of the call and leaves only the dispatch for later. An audience
// without providers causes a warning but does not stop the others.
void SendEvent(std::string key, float value, std::initializer_list<Audience> audiences) {
    for (const Audience& audience : audiences) {
        if (audience.providers.empty()) {
            Shell::ShellLog::LogWarning(Shell::LogSource::Analytics, "No providers defined, not sending anything!");
        }
    }
    key = Normalized(std::move(key));
    // Counted once per event, not per audience, and under the normalised name.
    const int occurrence = CountOccurrence(key);
    std::vector<Hearing> hearings;
    for (const Audience& audience : audiences) {
        NormalizeParameters(audience.parameters, occurrence);
        // Copied, because the audiences are gone by the time a waiting event is dispatched.
        hearings.push_back({audience.providers, audience.parameters});
    }
    WhenStarted([key, value, hearings = std::move(hearings)] {
        // Made once for all audiences, so they share one id. Its timestamp is that of the
        // dispatch, which can be later than the call.
        const std::string id = NewEventId();
        for (const auto& [providers, parameters] : hearings)
            CompleteSendingEvent(key, providers, value, parameters, id);
    });
}

void SendEvent(std::string key, const ProviderNames& providers, float value, EventParameters&& parameters) {
    // A named parameter is an lvalue, so this reaches the overload that takes a reference and does
    // not call itself.
    SendEvent(std::move(key), providers, value, parameters);
}

void SendGamePlayEvent(std::string key, float value, EventParameters& parameters) {
    SendEvent(std::move(key), GetGamePlayProviders(), value, parameters);
}

void SendGamePlayEvent(std::string key, float value, EventParameters&& parameters) {
    SendGamePlayEvent(std::move(key), value, parameters);
}

void SendUAEvent(std::string key, float value, EventParameters& parameters) {
    SendEvent(std::move(key), GetUAProviders(), value, parameters);
}

void SendUAEvent(std::string key, float value, EventParameters&& parameters) {
    SendUAEvent(std::move(key), value, parameters);
}

Engine::Task<> SendTransaction(Transaction transaction) {
    // The provider list is the one in the settings at the time of the call, not at the time of the
    // dispatch.
    return WhenStarted([providers = GetAllProviders(), transaction = std::move(transaction)] {
        CompleteSendingTransaction(providers, transaction);
    });
}

Engine::Task<> SetUserProperty(std::string key, EventValue value, ProviderNames providers) {
    // Key and value are captured by copy, since the call can wait in a queue.
    return CallEach(std::move(providers), [=](IAnalyticsProvider& to) { to.SetUserProperty(key, value); });
}

Engine::Task<> SaveUserProperties(ProviderNames providers) {
    return CallEach(std::move(providers), &IAnalyticsProvider::SaveUserProperties);
}

ProviderNames GetAllProviders() {
    return NamesOfEntries([](const AnalyticsConfigTemplate&) { return true; });
}

ProviderNames GetGamePlayProviders(std::string_view exceptName) {
    // The excluded name must match exactly, including its case.
    return NamesOfEntries(
        [&](const AnalyticsConfigTemplate& entry) { return entry.UseForGamePlay() && entry.Name() != exceptName; });
}

ProviderNames GetUAProviders() {
    return NamesOfEntries(&AnalyticsConfigTemplate::UseForUA);
}

void RegisterProvidersInitCallBack(const std::string& providerName, std::function<void()> callback) {
    if (Center().started.IsPending()) return;
    if (const ProviderQueue* queue = FindQueue(providerName)) {
        queue->Provider().RegisterInitializationCallBack(std::move(callback));
    } else {
        Engine::Log::Warning("The provider '" + providerName + "' you registered a CallBack for can't be found");
    }
}

std::string GetCurrentUtcTimestamp() {
    return std::to_string(UnixSeconds());
}

// Gives access to the shared context itself: a change shows in the events sent afterwards, while
// events already waiting keep the values they were given.
EventContext& Context() {
    return Center().context;
}

}  // namespace Dravix::Analytics::AnalyticsCenter
