/*
 * Works the menus by tapping and shooting, and checks what the player then sees: the title, the
 * reset button, the win screen and the mode tiles. A test starts a level, acts or raises game
 * events, lets time pass, and reads back texts, buttons, state or level name. Starts within one
 * test build on what the earlier ones stored, so their order matters.
 */
#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"
#include "game/game_events.h"
#include "game/ui/end_game_level_counter.h"
#include "golf_test.h"

namespace Game {
namespace {

using namespace Engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;
using MenusTest = GolfTest;

TEST_F(MenusTest, TheTitleShowsOnlyOnTheFirstStartOfADay) {
    const auto textsAtAStart = [this] {
        Start();
        Wait(1);
        return Texts();
    };
    // The second start falls on the same day and skips the title. Moving on by 24 hours reaches
    // the next date whatever the hour was.
    EXPECT_THAT(textsAtAStart(), Contains("Holmira"));
    EXPECT_THAT(textsAtAStart(), testing::AllOf(Not(Contains("Holmira")), Contains("Pull back and let go")));
    PassTime(24 * 3600);
    EXPECT_THAT(textsAtAStart(), Contains("Holmira"));

    // Neither 13 nor 31 can be a month, so this is no date in either order. The start reports it
    // once and shows the title, and the start after it finds a usable date again.
    Preferences::SetString("LastLogInDate", "13/31/2025");
    EXPECT_THAT(textsAtAStart(), Contains("Holmira"));
    EXPECT_THAT(TakeErrors(), ElementsAre("The last log-in date '13/31/2025' is not a date."));
    EXPECT_THAT(textsAtAStart(), Not(Contains("Holmira")));
}

TEST_F(MenusTest, NothingButButtonsKeepsAFingerFromTheCourse) {
    for (const char* level : {"classic_01", "reward_01"}) {
        StartOn(level);
        Wait(1);
        for (int x = 5; x < options.screenSize.x; x += 20) {
            for (int y = 5; y < options.screenSize.y; y += 20) {
                // No hit means that the finger reaches the course. Anything that is hit must
                // belong to a button.
                const SceneObject* hit = Ui::TopHit({x, y});
                ASSERT_TRUE(!hit || Button::Answering(*hit)) << hit->name << " on " << level;
            }
        }
    }
}

TEST_F(MenusTest, TheResetButtonTakesThePlaceOfTheOthersWhileTheBallIsUnderWay) {
    StartOnPlainCourse();
    // The second round shows that the buttons still change places after a reset has been used.
    for (int shot = 0; shot < 2; ++shot) {
        WaitUntilReady();
        Wait(0.5);
        EXPECT_THAT(Buttons(), testing::AllOf(Contains("Modes"), Not(Contains("Reset"))));
        Golfer::Shoot(kTooSoft);
        Wait(0.25);
        EXPECT_THAT(Buttons(), ElementsAre("Reset"));
        Wait(20);
        Golfer::Tap("Reset");
        RunFrames(3);
        EXPECT_TRUE(BallIsAtTheStart());
    }
}

TEST_F(MenusTest, TheWinScreenCountsTheLevelAndIgnoresAnEarlyTap) {
    StartOn("classic_03");
    Solve();
    // This tap comes too early, so the win screen must still be there 1.5 seconds later.
    Tap("Continue");
    Wait(1.5);
    EXPECT_EQ(State(), GameStates::EndWin);
    EXPECT_THAT(Texts(), Contains("Level 3 cleared!"));
    EXPECT_EQ(BallsShown<UI::UiLevelBall>(), 3);

    The<EndGameLevelCounter>().ActivateUpToIndex(6);
    EXPECT_THAT(TakeErrors(), ElementsAre("Invalid index 6 in UiLevelBalls"));
    Tap("Continue");
    Solve();
    Wait(1.5);
    EXPECT_EQ(BallsShown<UI::UiLevelBall>(), 4);
}

TEST_F(MenusTest, AWonBallCannotBeShotOutOfItsCup) {
    StartOnPlainCourse();
    Shoot(kIntoTheCup);
    Golfer::Shoot(kIntoTheCup);
    EXPECT_FALSE(Ball().IsTraveling);
}

TEST_F(MenusTest, OneWinIsContinuedFromOnceHoweverOftenThatIsAskedFor) {
    StartOnPlainCourse();
    Shoot(kIntoTheCup);
    Wait(1);
    Tap("Continue");
    // Both events ask for the next level once more, yet the index may rise by one step, from 0 to
    // 1, which is classic_02.
    GameEvents::Get().FreeSkinOnClickedNoThanks.Raise();
    GameEvents::Get().FreeSkinOnTapToContinue.Raise();
    EXPECT_EQ(Level(), "classic_02");

    // A Continue trigger that was left over would take this win screen away.
    Solve();
    Wait(1);
    EXPECT_EQ(State(), GameStates::EndWin);
    GameEvents::Get().FreeSkinOnClickedNoThanks.Raise();
    GameEvents::Get().FreeSkinOnClickedNoThanks.Raise();
    EXPECT_EQ(Level(), "classic_03");
}

TEST_F(MenusTest, ALockedTileNamesItsLevelAndCannotBePressed) {
    Start();
    Tap("Modes");
    Wait(0.5);
    EXPECT_THAT(Buttons(), ElementsAre("Classic", "CloseModes"));
    const GameModeManager& modes = *GameModeManager::Instance();
    // Indexes count from 0 and the tiles from 1, hence the added 1. In the same way index 251
    // reads 252 further down.
    for (const int index : {modes.unlockCatchTheStarLevel, modes.unlockBoosterLevel}) {
        EXPECT_THAT(Texts(), Contains("Clear level " + std::to_string(index + 1) + " to unlock"));
    }

    Tap("CloseModes");
    modes.UnlockBoosterGameMode();
    Classic().SetLevelIndex(251);
    Tap("Modes");
    Wait(0.5);
    EXPECT_THAT(Buttons(), ElementsAre("Classic", "Booster", "CloseModes"));
    EXPECT_THAT(Texts(), IsSupersetOf({"252", "/ 500", "NEW"}));
}

}  // namespace
}  // namespace Game
