/*
 * Turns the start and end of a game into events, and counts attempts, retries and the last level
 * won. `StartGame` sets the analytics context and raises one count; the success and failure calls
 * both go through `EndGame`, which reports the end and then, if a game was started in this run,
 * its score and progress. Mode and level reach that progress through the shared context, not as
 * arguments, so whatever changes the context in between changes what is counted.
 */
#include "analytics/events/hyper_casual_game_events.h"

#include "analytics/analytics_center.h"
#include "engine/core/per_run.h"
#include "shell/core/collections/dictionnary_extensions.h"
#include "shell/core/runtime/game_timer.h"
#include "shell/core/utilities/stored_count.h"
#include "shell/services/cache/data_cache.h"

namespace Dravix::Analytics::HyperCasualGameEvents {
namespace {

using Shell::GameTimer;
using Counters = Shell::OrderedMap<std::string, int>;

constexpr const char* kNone = "NONE";

Counters ReadCounters(const Shell::JSONObject& json) {
    Counters counters;
    for (const auto& [key, count] : json) counters[key] = count.ToInt();
    return counters;
}

/// Loaded on first use.
struct State {
    // A group that the record lacks becomes an empty map, so its counts start afresh.
    State() {
        const Shell::JSONObject record = Shell::DataCache::GetJSONObject(CACHE_KEY);
        const auto read = [&record](std::string_view key) {
            return record.Has(key) ? ReadCounters(record[key].AsObject()) : Counters();
        };
        numberOfRetry = read("numberOfRetries");
        lastStageCleared = read("lastStageCleared");
        numberOfAttempt = read("numberOfAttempt");
    }

    void Save() const {
        using Shell::DictionnaryExtensions::ConvertToJSON;
        Shell::DataCache::CacheJSONObject(CACHE_KEY, {{"numberOfRetries", ConvertToJSON(numberOfRetry)},
                                                      {"lastStageCleared", ConvertToJSON(lastStageCleared)},
                                                      {"numberOfAttempt", ConvertToJSON(numberOfAttempt)}});
    }

    // Empty until the first `StartGame` of the run, and not part of the saved record.
    std::optional<double> timeGameStarted;
    Counters numberOfRetry;     ///< By mode and level, as in "Classic12".
    Counters lastStageCleared;  ///< By mode. -1 until a level is won.
    Counters numberOfAttempt;   ///< By mode, since its stage was last raised.
};

ProviderNames FollowUpProviders() {
    return AnalyticsCenter::GetGamePlayProviders(ProvidersNaming::AMPLITUDE);
}

// Takes `parameters` by value because sending rewrites the map it is given; the caller's custom
// parameters stay untouched.
void SendWithCustomParameters(const char* name, EventParameters parameters, const EventParameters& customParameters) {
    Shell::DictionnaryExtensions::Add(parameters, customParameters, false);
    AnalyticsCenter::SendGamePlayEvent(name, 1, parameters);
}

void SendProgress(State& state, COMPLETION_STATUS status, float elapsed) {
    // One map serves them all, so each carries the context of the one before it under "custom ..." keys. The
    // dashboards rely on those.
    EventParameters shared;
    const auto send = [&shared, providers = FollowUpProviders()](const char* name, float value) {
        AnalyticsCenter::SendEvent(name, providers, value, shared);
    };

    const std::string mode = AnalyticsCenter::Context().lastModeNameStarted;
    const int level = AnalyticsCenter::Context().lastLevelStarted;
    // With level 3 cleared, winning level 4 on the second attempt sends the attempt event with 2
    // and then the reached event, and stores 4. Playing level 4 again fails this test and sends a
    // retry instead.
    if (state.lastStageCleared[mode] < level) {
        send(GAME_ATTEMPT, static_cast<float>(state.numberOfAttempt[mode]));
        if (status == COMPLETION_STATUS::COMPLETE) {
            send(GAME_REACHED, 1);
            state.lastStageCleared[mode] = level;
            // Reset only after the attempt event has read the count. A failed game leaves it, so
            // the next start adds to it.
            state.numberOfAttempt[mode] = 0;
            AnalyticsCenter::SetUserProperty(GAME_REACHED, level);
        }
    } else {
        send(GAME_RETRY, 1);
    }
    // `StartGame` raises its counts in memory only; here they reach the cache, whether the game
    // was won or lost.
    state.Save();
    send(GAME_TIME, elapsed);
}

}  // namespace

void StartGame(const std::string& modeName, int level, const std::optional<std::string>& skinName,
               const EventParameters& customParameters) {
    State& state = Engine::PerRun<State>();
    state.timeGameStarted = GameTimer::GetTime();
    // Set before any event is sent, so that the events below carry the new level and mode.
    AnalyticsCenter::Context().lastLevelStarted = level;
    AnalyticsCenter::Context().lastModeNameStarted = modeName;

    // An entry made by a plain lookup would start at 0, and level 0 would then count as cleared.
    // With -1 it is still to be won.
    if (!state.lastStageCleared.contains(modeName)) state.lastStageCleared[modeName] = -1;
    int& attempts = state.numberOfAttempt[modeName];
    int& retries = state.numberOfRetry[modeName + std::to_string(level)];
    // A reference, so the line below raises the stored count itself. With level 11 cleared in
    // "Classic", level 12 raises the attempts of "Classic", while level 11 raises the retries of
    // "Classic11". The start event reports both counts.
    int& starts = state.lastStageCleared[modeName] < level ? attempts : retries;
    starts = Shell::SoundCount(starts) + 1;

    if (skinName) AnalyticsCenter::SendEvent(PLAY_SKIN, FollowUpProviders(), 1, {{"name", *skinName}});
    SendWithCustomParameters(GAME_STARTED,
                             {{"skin name", skinName.value_or(kNone)}, {"attempt", attempts}, {"retry", retries}},
                             customParameters);
}

void EndGameSuccess(float score, const EventParameters& customParameters) {
    EndGame(COMPLETION_STATUS::COMPLETE, score, std::nullopt, 100, customParameters);
}

void EndGameFailed(const std::string& deathItem, int completionRate, const EventParameters& customParameters) {
    // A failed game has no score of its own and reports -1.
    EndGame(COMPLETION_STATUS::FAIL, -1, deathItem, completionRate, customParameters);
}

void EndGame(COMPLETION_STATUS status, float score, const std::optional<std::string>& deathItem, int completionRate,
             const EventParameters& customParameters) {
    State& state = Engine::PerRun<State>();
    const double now = GameTimer::GetTime();
    // Without a started game the fallback is `now`, which gives 0. Started at 10.0 and ended at
    // 42.5, it gives 32.5.
    const auto elapsed = static_cast<float>(now - state.timeGameStarted.value_or(now));
    SendWithCustomParameters(GAME_ENDED,
                             {{"score", score},
                              {"status", Engine::NameOf(status)},
                              {"death item", deathItem.value_or(kNone)},
                              {"completion", completionRate},
                              {"time", elapsed}},
                             customParameters);
    // The end event above goes out in either case; score and progress need a start, which also
    // sets the mode and level they count by.
    if (!state.timeGameStarted) return;
    AnalyticsCenter::SendEvent(GAME_SCORE, FollowUpProviders(), 1, {{"score", score}});
    SendProgress(state, status, elapsed);
}

}  // namespace Dravix::Analytics::HyperCasualGameEvents
