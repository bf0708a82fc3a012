#include "driver/levels.h"

#include "support/game/game_test.h"

namespace Holmira {
namespace {

using LevelsTest = Testing::GameTest;

TEST_F(LevelsTest, EveryLevelIsWonByItsStoredShots) {
    Start();
    const std::vector<std::string> levels = ListedLevels();
    ASSERT_THAT(levels, testing::Contains("classic_01"));
    for (const std::string& level : levels) {
        SCOPED_TRACE(level);
        options.dataFolder = dataFolder.Path() / level;
        StartOn(level);
        EXPECT_EQ(Level(), level);
        EXPECT_NO_THROW(FinishLevel());
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace Holmira
