/*
 * Works the developer console as a staff member would, through taps, drags and typed text, and
 * checks its effect on the game and on the stored preferences. ConsoleTest switches the staff flag
 * on in its constructor, and Choose opens the console and its command list before it taps a
 * command. The last test resets the game from several situations and then checks that it still
 * plays normally.
 */
#include "devconsole/console_test.h"
#include "engine/console/console_window.h"
#include "engine/console/frame_counter.h"
#include "engine/console/log_capture.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "game/game_events.h"
#include "game/gameplay/ball.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace testing;
using Game::GameStates::Home;

TEST_F(ConsoleTest, AStoreInstallHasNoConsole) {
    // Must come before Start, to undo the flag set by the fixture's constructor.
    options.device.staff = false;
    Start();
    Wait(1);
    EXPECT_FALSE(CanPress("Console"));
    EXPECT_FALSE(CanPress("LogButton"));
    // Inactive objects are searched too, so a console that is merely hidden would fail the test.
    EXPECT_THAT(Scenes::FindAll<Console::ConsoleWindow>(Search::IncludeInactive), IsEmpty());
    EXPECT_FALSE(Keyboard::Typed().HasListeners());
}

TEST_F(ConsoleTest, ATouchOnTheConsoleNeitherShootsNorRunsTheRowThatItDrags) {
    Start();
    WaitUntilReady();
    Tap("Console");
    TapRow("Commands");
    const std::vector<Console::Row> rows = Console::VisibleRows();
    const Vector2 row = std::ranges::find(rows, "Hide Console", &Console::Row::text)->middle;
    // Starts on the "Hide Console" row and moves 18 units. Had the row taken this for a tap, the
    // Console button would be missing further down.
    Drag(row, row - Vector2(0, 18), 3);
    Drag({270, 220}, {270, 20}, 5);
    TapRow("Close");
    Wait(0.5);
    EXPECT_FALSE(Ball().IsTraveling);
    EXPECT_EQ(State(), Home);
    EXPECT_TRUE(CanPress("Console"));
    // A shot works once the console is closed, so the ball lay still before because the console
    // kept the touches.
    Solve();
    EXPECT_NE(State(), Home);
}

TEST_F(ConsoleTest, TheLogShowsLinesAsWrittenAndCanBeFilteredAndCleared) {
    Start();
    Wait(2);  // For the lines of the start-up.
    // Start-up lines would otherwise count too, and the filter label has to read exactly "Warnings
    // (1)".
    PerRun<Console::LogCapture>().Clear();
    Log::Info("plain <size=50%>line");
    Log::Warning("careful");
    Tap("LogButton");
    EXPECT_THAT(Texts(), IsSupersetOf({"plain <size=50%>line", "careful"}));
    // Tapping the label hides the warnings and leaves the other lines.
    TapRow("Warnings (1)");
    EXPECT_THAT(Texts(), AllOf(Contains("plain <size=50%>line"), Not(Contains("careful"))));
    TapRow("Clear");
    EXPECT_THAT(Texts(), Not(Contains("plain <size=50%>line")));

    for (int line = 0; line < 600; ++line) Log::Info("line " + std::to_string(line));
    RunFrames();
    EXPECT_THAT(Texts(), Contains("line 599"));
    EXPECT_EQ(PerRun<Console::LogCapture>().Lines().front().text, "line 100");
}

TEST_F(ConsoleTest, SetLevelIndexStoresEachSoundEditAtOnce) {
    Start();
    Preferences::SetInt("CatchTheStar_LevelIndex", 23);
    const std::string level = Level();
    Choose("Set level index");
    EXPECT_THAT(Texts(), Contains("23"));
    TypeInto("booster", "7");
    // A fraction, a lone sign and a number too large for a 32-bit int must each leave the 7 in
    // place.
    for (const char* bad : {"1.5", "-", "99999999999"}) TypeInto("booster", bad);
    EXPECT_EQ(Preferences::GetInt("Booster_LevelIndex"), 7);
    EXPECT_EQ(Preferences::GetInt("Classic_LevelIndex"), 0);
    EXPECT_EQ(Preferences::GetInt("CatchTheStar_LevelIndex"), 23);
    EXPECT_EQ(Level(), level);

    // Even after a negative entry, a new start opens the same level as index 0 did.
    TypeInto("classic", "-4");
    Start();
    EXPECT_EQ(Level(), level);
}

TEST_F(ConsoleTest, EachModeIsUnlockedOnce) {
    Start();
    std::vector<Game::GameMode> unlocked;
    // Hears of each unlocking, so the second choice of Booster must add nothing to the list.
    Game::GameEvents::Get().OnGameModeUnlocked.Add([&](Game::GameMode mode) { unlocked.push_back(mode); });
    Choose("Unlock Booster game mode");
    Choose("Unlock Booster game mode");
    Choose("Unlock catch the star game mode");
    EXPECT_THAT(unlocked, ElementsAre(Game::GameMode::Booster, Game::GameMode::CatchTheStar));
    EXPECT_EQ(Preferences::GetInt("Booster_Unlocked"), 1);
}

TEST_F(ConsoleTest, HideConsoleLeavesNothingOnScreenAndTheEntryReturnsWithTheScene) {
    Start();
    Choose("Hide Console");
    RunFrames(3);
    EXPECT_THAT(Buttons(), Each(Not(AnyOf("Console", "LogButton", "Commands"))));
    EXPECT_EQ(Scenes::Find<Console::FrameCounter>(), nullptr);
    Scenes::Load("game");
    EXPECT_TRUE(CanPress("Console"));
}

TEST_F(ConsoleTest, ResetDataFromAnyStateKeepsTheSaveAndLeavesAWholeGame) {
    Start();
    // Moves the stored level index on from its starting value, so that a reset which cleared it
    // would be noticed.
    FinishLevel();
    Preferences::SetInt("CoinAmount", 70);
    // The moments at which a reset is tried: at rest, with a shot under way, after a stored shot,
    // with the modes open, and just after a win.
    const std::function<void()> situations[] = {
        [] {},
        [&] {
            Golfer::Shoot({40, -60});
        },
        [&] { Solve(); },
        [&] { Tap("Modes"); },
        [&] { FinishLevel(); },  // The next level is still sliding in.
    };
    for (const auto& situation : situations) {
        WaitUntilReady();
        situation();
        // Read after the situation has been set up, because finishing a level raises the index.
        const int index = Preferences::GetInt("Classic_LevelIndex");
        // The reference turns false once its ball is destroyed. The old ball must last through the
        // first frame after the command and be gone after the second.
        const Engine::Ref<Game::Ball> oldBall = &Ball();
        Choose("Reset Data");
        RunFrames();
        EXPECT_TRUE(oldBall);
        RunFrames();
        EXPECT_FALSE(oldBall);
        Wait(1);
        EXPECT_EQ(State(), Home);
        EXPECT_TRUE(CanPress("Modes"));
        EXPECT_EQ(Preferences::GetInt("Classic_LevelIndex"), index);
        EXPECT_EQ(Preferences::GetInt("CoinAmount"), 70);
    }

    const int index = Preferences::GetInt("Classic_LevelIndex");
    int wins = 0;
    Game::GameEvents::Get().OnWinCurrentLevel.Add([&wins] { ++wins; });
    FinishLevel();
    // After five resets, a leftover of an old scene that still took part could count this win or
    // raise the index twice.
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(Preferences::GetInt("Classic_LevelIndex"), index + 1);
}

}  // namespace
}  // namespace Testing
