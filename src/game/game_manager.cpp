/*
 * Starts the scene's services and forwards two game events to the flow graph as triggers. OnEnable
 * subscribes to the win and the continue, and OnStart sets the frame rate, starts monetization and
 * stamps today's date. The log-in date is kept in the preferences as text, and DidLoginToday
 * compares it with today through the same formatter. OnStart overwrites that date, so a question
 * about earlier runs must come before it.
 */
#include "game/game_manager.h"

#include <ctime>

#include <fmt/core.h>

#include "ads/monetization_manager.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/reflect/type_builder.h"
#include "engine/storage/preferences.h"
#include "game/game_events.h"
#include "game/game_flow_ids.h"
#include "gameflow/game_flow.h"

namespace Game {

using namespace Engine;

using Dravix::GameFlow::GameFlow;

namespace {

// The fields of tm count months from 0 and years from 1900: month 0 and year 124 come out as "01"
// and "2024".
std::string ShortDate(const std::tm& date) {
    return fmt::format("{:02}/{:02}/{}", date.tm_mon + 1, date.tm_mday, date.tm_year + 1900);
}

std::string Today() {
    const std::time_t now = std::chrono::system_clock::to_time_t(Time::Now());
    std::tm local{};
    localtime_r(&now, &local);
    return ShortDate(local);
}

}  // namespace

void GameManager::Describe(TypeBuilder<GameManager>& type) {
    type.Field("targetFrameRate", &GameManager::targetFrameRate).Method("DidLoginToday", &GameManager::DidLoginToday);
}

std::string GameManager::LastLogInDate() {
    return Preferences::GetString("LastLogInDate");
}

void GameManager::SetLastLogInDate(std::string date) {
    Preferences::SetString("LastLogInDate", std::move(date));
}

bool GameManager::DidLoginToday() {
    const std::string text = LastLogInDate();
    if (text.empty()) return false;
    std::tm date{};
    // strptime returns null when the text does not match, and otherwise the place where it
    // stopped. Comparing that with the end of the text refuses both bad dates and trailing
    // characters.
    if (strptime(text.c_str(), "%m/%d/%Y", &date) != text.c_str() + text.size()) {
        Log::Error("The last log-in date '" + text + "' is not a date.");
        return false;
    }
    // Formatting the parsed date again restores leading zeros, so a stored month "1" still equals
    // today's "01".
    return ShortDate(date) == Today();
}

void GameManager::OnEnable() {
    Listen(GameEvents::Get().OnWinCurrentLevel, OnWinCurrentLevel);
    Listen(GameEvents::Get().OnClickedTapToContinueEndGame, OnClickedTapToContinueEndGame);
}

void GameManager::OnStart() {
    App::SetTargetFrameRate(targetFrameRate);
    Dravix::Ads::MonetizationManager::Instance().Init().Then([](bool started) {
        if (!started) Log::Error("Monetization Manager initialization failed.");
    });
    SetLastLogInDate(Today());
}

void GameManager::OnWinCurrentLevel() {
    GameFlow::Instance()->SetTrigger(GameFlowParameters::Win);
}

void GameManager::OnClickedTapToContinueEndGame() {
    GameFlow::Instance()->SetTrigger(GameFlowParameters::Continue);
}

}  // namespace Game
