#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/analytics_config_template.h"
#include "analytics/event_parameters.h"
#include "analytics/transaction.h"
#include "engine/core/promise.h"

namespace Dravix::Analytics {

using ProviderNames = std::vector<std::string>;

/// Where the player is. Every event carries what is known of it.
struct EventContext {
    std::string lastModeNameStarted;
    int lastLevelStarted = -1;
    std::string lastOpenedMenuName;
};

/// The one way to report analytics.
///
///     AnalyticsCenter::SendGamePlayEvent("open shop", 1, {{"coins", 120}});
///
/// Nothing blocks and nothing is reported back. What is sent before `Init`, or to a provider that is not ready,
/// waits and arrives in order. The tasks complete once the center exists, and need not be awaited.
namespace AnalyticsCenter {

/// Makes and starts the providers, once, if analytics is allowed; else that waits until it is. What a provider's
/// start throws is passed on, and there is then no center.
void Init();

/// The player's answer, on at first. Switching off drops all that waits, here and in each provider (through its
/// `SetUserConsent(false)`), and from then on no event, purchase or user property reaches any provider. What is sent
/// meanwhile is not kept for later. Switching on after `Init` makes and starts the providers that were held back; what
/// their start throws is logged. Those that had started already are given `SetUserConsent(true)` again.
void SetSendingAllowed(bool allowed);

/// The name and the keys leave in lower case with blanks for underscores, null values are dropped, and "occurence"
/// and the context are added. All of that is done to the caller's own map, where it passes one.
void SendEvent(std::string key, const ProviderNames& providers, float value, EventParameters& parameters);
void SendEvent(std::string key, const ProviderNames& providers, float value, EventParameters&& parameters = {});

/// Providers that hear an event with parameters of their own.
struct Audience {
    const ProviderNames& providers;
    EventParameters& parameters;
};

/// One event that each audience hears in its own form. It counts as one occurrence, so all hear the same "occurence".
/// Each map is normalised as above.
void SendEvent(std::string key, float value, std::initializer_list<Audience> audiences);

void SendGamePlayEvent(std::string key, float value, EventParameters& parameters);
void SendGamePlayEvent(std::string key, float value, EventParameters&& parameters = {});
void SendUAEvent(std::string key, float value, EventParameters& parameters);
void SendUAEvent(std::string key, float value, EventParameters&& parameters = {});

/// Goes to every provider.
Engine::Task<> SendTransaction(Transaction transaction);

/// Goes only to the providers named, with its key as it stands.
Engine::Task<> SetUserProperty(std::string key, EventValue value, ProviderNames providers = {});
Engine::Task<> SaveUserProperties(ProviderNames providers);

/// The names of the settings entries, in their order.
ProviderNames GetAllProviders();
ProviderNames GetGamePlayProviders(std::string_view exceptName = {});
ProviderNames GetUAProviders();

/// The callback is dropped while there is no center.
void RegisterProvidersInitCallBack(const std::string& providerName, std::function<void()> callback);

/// Whole seconds since 1970.
std::string GetCurrentUtcTimestamp();

EventContext& Context();

}  // namespace AnalyticsCenter
}  // namespace Dravix::Analytics
