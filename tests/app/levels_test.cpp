/*
 * Plays the game from stored shots: the listed levels are won without logged errors, one level is
 * won on three screen sizes, and a star level runs in Classic mode with its stars switched off.
 */
#include "driver/levels.h"

#include "engine/scene/scene_object.h"
#include "game/gameplay/collectible.h"
#include "game/levels/level_controller.h"
#include "game/levels/level_manager.h"
#include "game/modes/game_mode_manager.h"
#include "support/game/game_test.h"

namespace Holmira {
namespace {

using LevelsTest = Testing::GameTest;

TEST_F(LevelsTest, EveryLevelIsWonByItsStoredShots) {
    Start();
    const std::vector<std::string> levels = ListedLevels();
    // Guards the loop below, which on an empty list would check nothing and still pass.
    ASSERT_THAT(levels, testing::Contains("classic_01"));
    for (const std::string& level : levels) {
        SCOPED_TRACE(level);
        // Set before StartOn, so that no two levels share a data folder.
        options.dataFolder = dataFolder.Path() / level;
        StartOn(level);
        EXPECT_EQ(Level(), level);
        EXPECT_NO_THROW(FinishLevel());
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
}

TEST_F(LevelsTest, AStoredShotWinsOnAScreenOfAnySize) {
    for (const Engine::Vector2Int& size : {Engine::Vector2Int(270, 480), {1080, 1920}, {720, 960}}) {
        SCOPED_TRACE(size.x);
        options.screenSize = size;
        StartOn("classic_02");
        EXPECT_NO_THROW(FinishLevel());
    }
}

TEST_F(LevelsTest, ALevelCanBePlayedInAnotherMode) {
    StartOn("star_01", Game::GameMode::Classic);
    EXPECT_EQ(Level(), "star_01");
    EXPECT_EQ(Game::GameModeManager::CurrentGameMode(), Game::GameMode::Classic);
    const auto& stars = Game::LevelManager::CurrentLevel()->Collectibles;
    // Without a star the loop below would check nothing.
    ASSERT_FALSE(stars.empty());
    for (const auto& star : stars) EXPECT_FALSE(star->Owner().IsActiveInHierarchy());
}

}  // namespace
}  // namespace Holmira
