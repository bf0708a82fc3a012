#pragma once

#include <optional>
#include <string>

#include "analytics/event_parameters.h"
#include "engine/core/enum_names.h"

namespace Dravix::Analytics {

enum class COMPLETION_STATUS { FAIL, COMPLETE };

inline Engine::EnumNames<COMPLETION_STATUS> NamesOf(COMPLETION_STATUS) {
    return {"FAIL", "COMPLETE"};
}

/// The start and the end of one play of a level. A level beyond the highest that has been won in its mode counts
/// attempts, and any other counts retries. A custom parameter never replaces a standard one.
namespace HyperCasualGameEvents {

inline constexpr const char* CACHE_KEY = "HC_GAME_EVENTS_CACHEKEY";

inline constexpr const char* PLAY_SKIN = "play skin";
inline constexpr const char* GAME_STARTED = "start game";
inline constexpr const char* GAME_ENDED = "end game";
inline constexpr const char* GAME_ATTEMPT = "game attempt";
inline constexpr const char* GAME_REACHED = "game reached";
inline constexpr const char* GAME_RETRY = "game retry";
inline constexpr const char* GAME_SCORE = "game score";
inline constexpr const char* GAME_TIME = "game time";

void StartGame(const std::string& modeName, int level, const std::optional<std::string>& skinName = {},
               const EventParameters& customParameters = {});

void EndGameSuccess(float score, const EventParameters& customParameters = {});
void EndGameFailed(const std::string& deathItem, int completionRate, const EventParameters& customParameters = {});

/// Ends the game that was started last, and stores the counters. With no start in this run, only "end game" is sent.
void EndGame(COMPLETION_STATUS status, float score, const std::optional<std::string>& deathItem, int completionRate,
             const EventParameters& customParameters = {});

}  // namespace HyperCasualGameEvents
}  // namespace Dravix::Analytics
