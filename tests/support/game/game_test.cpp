/*
 * Plays the game through `Golfer` and adds the waiting that a test needs around each touch. The
 * constructor points the run at the two temporary folders and hooks scene loading, and
 * `FinishLevel` builds on `Solve`, which like `Shoot` ends in `SeeShotOut`. `TearDown` quits
 * first, so that errors logged while quitting also fail the test.
 */
#include "support/game/game_test.h"

#include <algorithm>
#include <limits>

#include "ads/ads_config_provider.h"
#include "driver/levels.h"
#include "game/engagement/rating_popup_manager.h"
#include "game/levels/level_controller.h"
#include "game/levels/level_manager.h"
#include "support/outbox_calls.h"

namespace Testing {

GameTest::GameTest() {
    options.dataFolder = dataFolder.Path();
    options.overlay = contentFolder.Path();
    // Set again on each scene load, because a restart brings values of its own. The manager may be
    // absent, hence the null check.
    onSceneLoaded.Add([this] {
        if (allowsInterruptions) return;
        constexpr int kNever = std::numeric_limits<int>::max();
        Dravix::Ads::AdsConfigProvider::Instance().timeBetweenAds = kNever;
        if (const auto rating = Game::RatingPopupManager::Instance()) rating->targetLevelCountSinceLastPopup = kNever;
    });
}

void GameTest::TearDown() {
    Quit();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "Unexpected error lines";
}

void GameTest::Shoot(Engine::Vector2 drag) {
    WaitUntilReady();
    Golfer::Shoot(drag);
    SeeShotOut();
}

void GameTest::Solve(int shotNumber) {
    Golfer::Solve(shotNumber);
    SeeShotOut();
}

void GameTest::Tap(std::string_view button) {
    WaitUntil([&] { return std::ranges::count(Buttons(), button) > 0; });
    Golfer::Tap(button);
}

void GameTest::FinishLevel() {
    WaitUntilReady();
    const Engine::Ref<Game::LevelController> level = Game::LevelManager::CurrentLevel();
    // A reward level takes one stored shot for each active hole: with three holes, shots 0, 1 and
    // 2. Other levels take shot 0 alone.
    const int shots = Holmira::IsRewardLevel(Level()) ? level->ActiveHoleCount() : 1;
    const auto isLeft = [&] { return Game::LevelManager::CurrentLevel() != level; };
    for (int shot = 0; shot < shots; ++shot) {
        Solve(shot);
        // A prize or the win screen may stand in the way, and takes a tap only after a moment.
        Wait(1);
        if (std::ranges::count(Buttons(), "Continue") > 0) Golfer::Tap("Continue");
    }
    // Compares levels, not names, so a next level with the same name still counts.
    if (!WaitUntil(isLeft, 2)) throw std::runtime_error("The stored shots did not finish " + Level());
}

std::vector<Dravix::Shell::JSONNode> GameTest::Outbox(std::string_view to) const {
    return OutboxCalls(dataFolder.Path(), to);
}

void GameTest::SeeShotOut() {
    FollowShot();
    RunFrames(3);  // The menus, and some of the ball's resets, follow a frame or two later.
}

}  // namespace Testing
