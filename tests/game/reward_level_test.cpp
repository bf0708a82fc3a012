/*
 * Plays a reward level, where three balls may be shot at several holes that pay coins or a skin,
 * and which lies between two regular levels. The fixture puts one on screen before each test, at
 * index 5, so leaving it by any way leads to classic_06. Tests then shoot, miss, leave, restart or
 * kill the game, and check what was paid, how many balls remain and which level follows. Some
 * events are raised directly, to reach a hole off the line or to repeat a request.
 */
#include "game/game_events.h"
#include "game/gameplay/hole_controller.h"
#include "game/inventory_manager.h"
#include "game/ui/in_game_menu.h"
#include "game/ui/special_level_ball_counter.h"
#include "game/visuals/color_palette_manager.h"
#include "golf_test.h"
#include "shop/items/shop_item.h"

namespace Game {
namespace {

using namespace Engine;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class RewardLevelTest : public GolfTest {
protected:
    RewardLevelTest() {
        // The cup straight ahead comes first among the holes. The hard one is added six units to
        // the side, so a straight shot does not touch it.
        StartOnPlainCourse("reward_plain",
                           "  - {use: templates/hole, at: [6, 0, 8], HoleController: {difficultyType: Hard}}");
    }

    void MissThreeTimes() {
        for (int ball = 0; ball < 3; ++ball) ShootAndReset();
    }

    static int BallIcons() { return BallsShown<SpecialLevelBallHolderUi>(); }

    /// The id of the skin that a hole of the level on screen pays, or nothing.
    static std::string SkinOnOffer() {
        for (const auto& hole : LevelManager::CurrentLevel()->Holes) {
            if (hole->SkinShopItem) return hole->SkinShopItem->id;
        }
        return {};
    }
};

TEST_F(RewardLevelTest, AHolePaysOnceAndWinsNothing) {
    const Ref<HoleController> hole = LevelManager::CurrentLevel()->Holes.front();
    Shoot(kIntoTheCup);
    EXPECT_EQ(InventoryManager::CoinAmount(), hole->CoinAmount());
    // On a regular level this shot would end in EndWin. Here the ball just goes back for the next
    // try.
    EXPECT_EQ(State(), GameStates::InGame);
    EXPECT_TRUE(BallIsAtTheStart());

    // The same drag now finds the cup closed, so the ball rolls on into the water. That is the
    // first fall, as the shot before it ended in the cup.
    Shoot(kIntoTheCup);
    EXPECT_EQ(PlayerController::Instance()->BallFallCount, 1) << "The ball rolls over the closed cup";
    // Raised by hand, since the closed cup no longer lets the ball in. Neither the coins nor the
    // count may change.
    GameEvents::Get().OnBallEnteredHole.Raise(hole);
    EXPECT_EQ(InventoryManager::CoinAmount(), hole->CoinAmount());
    EXPECT_EQ(Classic().specialLevelData.BallsInHole, 1);
}

TEST_F(RewardLevelTest, ASkinWonWithTheLastHoleEndsTheLevelOnlyAtATapOnItsPicture) {
    const auto& holes = LevelManager::CurrentLevel()->Holes;
    const auto hard =
        std::ranges::find(holes, HoleDifficultyType::Hard, [](const auto& hole) { return hole->difficultyType; });
    ASSERT_NE(hard, holes.end());
    ASSERT_EQ((*hard)->rewardType, HoleRewardType::Skin);
    Shoot(kIntoTheCup);
    // Stands in for a shot at the hole to the side. With both holes done the level is finished,
    // but it stays on screen until the picture of the skin is tapped.
    GameEvents::Get().OnBallEnteredHole.Raise(*hard);
    Wait(2);
    EXPECT_TRUE(Classic().Finished);
    EXPECT_EQ(Level(), "reward_plain");
    EXPECT_TRUE(BallIsAtTheStart());
    EXPECT_THAT(Texts(), Contains("New ball!"));

    Tap("Continue");
    Wait(2);
    EXPECT_EQ(Level(), "classic_06");
    // Index 5 is recorded as having had its reward level, while the index itself stays, so
    // classic_06 is not skipped.
    EXPECT_EQ(ClassicGameModeController::LastSpecialLevelIndex(), 5);
}

TEST_F(RewardLevelTest, EachShotTakesABallAndWithNoneLeftNoneIsPlayed) {
    for (const int left : {2, 1, 0}) {
        EXPECT_THAT(Buttons(), Not(Contains("NoThanks")));
        ShootAndReset();
        EXPECT_EQ(BallIcons(), left);
    }
    EXPECT_THAT(Buttons(), IsSupersetOf({"GetBalls", "NoThanks"}));

    // For a moment after the tiles have closed, nothing covers the course.
    GameModeManager::Instance()->OpenMenu();
    Tap("CloseModes");
    Golfer::Shoot(kIntoTheCup);
    EXPECT_FALSE(Ball().IsTraveling);
    // A fourth launch would have been counted here.
    EXPECT_EQ(Classic().specialLevelData.BallsLaunched, 3);
}

TEST_F(RewardLevelTest, TheOfferOfMoreBallsReturnsAfterTheTilesAndTheShop) {
    MissThreeTimes();
    GameModeManager::Instance()->OpenMenu();
    // Choosing the mode that is already being played keeps the reward level, unlike a change to
    // another mode.
    Tap("Classic");
    Wait(1);
    EXPECT_THAT(Buttons(), IsSupersetOf({"GetBalls", "NoThanks"}));

    GameEvents::Get().OnOpenShop.Raise();
    Wait(1);
    EXPECT_THAT(Buttons(), Not(Contains("NoThanks")));
    GameEvents::Get().OnCloseShop.Raise();
    Wait(1);
    EXPECT_THAT(Buttons(), IsSupersetOf({"GetBalls", "NoThanks"}));
    // Neither detour may hand back a ball.
    EXPECT_EQ(BallIcons(), 0);
}

TEST_F(RewardLevelTest, ItIsLeftOnceForTheRegularLevelOfItsIndex) {
    MissThreeTimes();
    Tap("NoThanks");
    // A second request to leave. If it were obeyed too, the game would go past classic_06.
    GameEvents::Get().OnClickedSpecialLevelNoThanks.Raise();
    Wait(2);
    EXPECT_EQ(Level(), "classic_06");
    EXPECT_EQ(State(), GameStates::Home);
    EXPECT_EQ(ColorPaletteManager::CurrentPaletteIndex(), 1);
    EXPECT_THAT(Buttons(), Not(Contains("NoThanks")));
}

TEST_F(RewardLevelTest, TheNextOneOpensWithThreeBallsAgain) {
    Wait(1);
    EXPECT_EQ(BallIcons(), 3);
    MissThreeTimes();
    Tap("NoThanks");
    WaitUntilReady();
    // The win at index 9 leads to index 10, where the next reward level is due.
    Classic().SetLevelIndex(9);
    FinishLevel();
    Wait(1.5);
    ASSERT_EQ(Level(), "reward_plain");
    EXPECT_EQ(BallIcons(), 3);
    // Shows that three balls can really be shot again, and not just that three icons are lit.
    MissThreeTimes();
    EXPECT_THAT(Buttons(), Contains("NoThanks"));
}

TEST_F(RewardLevelTest, QuittingForfeitsIt) {
    ShootAndReset();
    Start();
    EXPECT_EQ(Level(), "classic_06");
}

TEST_F(RewardLevelTest, ItIsBegunByItsFirstShotAndAKillBeforeThatLosesNothing) {
    Kill();
    Start();  // On one of the game's own reward levels, which the next start can draw from.
    ASSERT_THAT(Level(), testing::StartsWith("reward_"));
    const std::string course = Level();
    const std::string skin = SkinOnOffer();
    ASSERT_FALSE(skin.empty());

    Wait(1);
    SetFocus(false);
    Kill();
    Start();
    // The restart must bring back the same course with the same skin, and not draw anew.
    EXPECT_EQ(Level(), course);
    EXPECT_EQ(SkinOnOffer(), skin);
    EXPECT_TRUE(Classic().IsPlayingRewardLevel());
    Wait(1);
    EXPECT_EQ(BallIcons(), 3);

    WaitUntilReady();
    Golfer::Shoot(kIntoTheWater);
    // The game is killed while the ball still rolls, so the shot itself, and not its end, has to
    // mark the level as begun.
    RunFrames();
    ASSERT_TRUE(Ball().IsTraveling);
    Kill();
    Start();
    EXPECT_EQ(Level(), "classic_06");
}

TEST_F(RewardLevelTest, BeingKilledForfeitsItWithTheCoinsItHasPaid) {
    // Read now, because the hole is gone once the level has been left.
    const int paid = LevelManager::CurrentLevel()->Holes.front()->CoinAmount();
    Shoot(kIntoTheCup);
    ASSERT_EQ(InventoryManager::CoinAmount(), paid);
    SetFocus(false);
    Kill();
    Start();
    EXPECT_EQ(Level(), "classic_06");
    EXPECT_FALSE(Classic().IsPlayingRewardLevel());
    EXPECT_EQ(InventoryManager::CoinAmount(), paid);
}

TEST_F(RewardLevelTest, AChangeOfModeForfeitsIt) {
    GameModeManager::Instance()->UnlockBoosterGameMode();
    ChooseMode("Booster");
    ChooseMode("Classic");
    EXPECT_EQ(Level(), "classic_06");
}

TEST_F(RewardLevelTest, ASecondTapOnTheResetButtonIsNoSecondMiss) {
    ShootAndReset();
    // Called directly, as the ball is already back at the start. Counted again, it would make two
    // misses out of one shot.
    The<UI::InGameMenu>().OnClickedReset();
    EXPECT_EQ(Classic().specialLevelData.BallsMissed, 1);
}

TEST_F(RewardLevelTest, AnIndexSetFromTheConsoleLeavesTheLevelOnScreenPlayable) {
    // The reward level stays on screen, and the new index takes effect on leaving it: index 2 is
    // classic_03.
    Classic().SetLevelIndex(2);
    MissThreeTimes();
    Tap("NoThanks");
    WaitUntilReady();
    ASSERT_EQ(Level(), "classic_03");

    // A reward level can be due at index 10, but the level being won is a regular one, so the
    // index must rise to 11.
    Classic().SetLevelIndex(10);
    FinishLevel();
    EXPECT_EQ(Classic().LevelIndex(), 11);
}

TEST_F(RewardLevelTest, TheTimeSpentCountsWholeMinutesToo) {
    Wait(75.5);
    // The whole time counts: 75.5 seconds give 75, and not the 15 that remain beside a full
    // minute. The fraction is dropped.
    EXPECT_EQ(Classic().specialLevelData.SecondsSinceStart(), 75);
}

}  // namespace
}  // namespace Game
