/*
 * Plays the game without a script. Act makes one weighted random move, while WinALevel repeats the
 * same steps with a purpose: close what is open, shoot, look for a win. Both try a stored shot
 * only when CloseSomething found no button to press.
 */
#include "app/random_player.h"

#include <algorithm>
#include <stdexcept>

#include "driver/levels.h"
#include "game/game_flow_ids.h"
#include "game/gameplay/ball.h"
#include "game/modes/game_mode_manager.h"

namespace Testing {

using namespace Engine;

// Range leaves out its upper bound for integers, so roll is 0 to 99. With no buttons on screen, a
// roll of 10 falls through to the shot branch.
void RandomPlayer::Act() {
    const std::vector<std::string> buttons = _game.Buttons();
    const int roll = _chance.Range(0, 100);
    if (roll < 35 && !buttons.empty()) {
        _game.Tap(buttons[_chance.Range(0, static_cast<int>(buttons.size()))]);
    } else if (roll < 55) {
        if (!CloseSomething() && TryToSolve(Holmira::IsRewardLevel(_game.Level()) ? _chance.Range(0, 3) : 0)) {
            _game.FollowShot();
        }
    } else if (roll < 70) {
        _game.Drag(AnyPoint(), AnyPoint(), _chance.Range(0, 6));
    } else if (roll < 80) {
        const Vector2 point = AnyPoint();
        _game.Drag(point, point, 0);
    } else if (roll < 94) {
        _game.Wait(_chance.Range(0.0f, 4.0f));
    } else if (roll < 98) {
        _game.SetFocus(false);
        _game.PassTime(_chance.Range(0.0f, 900.0f));
        _game.SetFocus(true);
    } else {
        if (roll == 99) _game.Kill();
        _game.Start();
    }
    // About 40% of the moves are followed by no frame here, so the next move can meet the game
    // before it has reacted.
    _game.RunFrames(_chance.Value() < 0.4f ? 0 : _chance.Range(1, 40));
}

// Returns only on a win that follows its own shot; an EndWin met at the top of an attempt is
// closed or waited out. On reward levels the attempt number picks the shot: attempt 4 plays shot
// 1.
void RandomPlayer::WinALevel() {
    for (int attempt = 0; attempt < 30; ++attempt) {
        _game.Wait(1.5);
        if (CloseSomething() || _game.State() == Game::GameStates::EndWin) continue;
        const bool isReward = Holmira::IsRewardLevel(_game.Level());
        if (!TryToSolve(isReward ? attempt % 3 : 0)) continue;
        _game.FollowShot();
        _game.RunFrames(3);
        if (_game.State() == Game::GameStates::EndWin) return;
        // Earlier shots may have knocked pins out of the stored shot's way, and only a new start stands them up.
        if (!isReward) _game.Start();
    }
    std::string problem = "Stuck in " + _game.StateName() + " on " + _game.Level() + ", with the buttons";
    for (const std::string& button : _game.Buttons()) problem += " " + button;
    throw std::runtime_error(problem);
}

Vector2 RandomPlayer::AnyPoint() {
    const Vector2 share{_chance.Value(), _chance.Value()};
    return share * Vector2(_game.options.screenSize);
}

bool RandomPlayer::CloseSomething() {
    const std::vector<std::string> buttons = _game.Buttons();
    const std::vector<std::string> waysOut{
        "CloseAd",  "Accept",   "Save",      "Play",  "Later",
        "NoThanks", "Continue", "CloseShop", "Reset", NameOf(Game::GameModeManager::CurrentGameMode())};
    // Finds the earliest entry of waysOut that is on screen, so the list order is a priority: with
    // Continue and Later both shown, Later is tapped.
    const auto way = std::find_first_of(waysOut.begin(), waysOut.end(), buttons.begin(), buttons.end());
    if (way != waysOut.end()) _game.Tap(*way);
    return way != waysOut.end();
}

// A call that returns is not enough, as the ball must also be traveling. Exceptions other than
// runtime_error pass through.
bool RandomPlayer::TryToSolve(int shotNumber) {
    try {
        _game.Solve(shotNumber);
    } catch (const std::runtime_error&) {
        return false;
    }
    return _game.Ball().IsTraveling;
}

}  // namespace Testing
