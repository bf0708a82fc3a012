/*
 * Follows a player's progress through levels, modes and restarts: level indexes, coins, unlocked
 * modes, palettes, and the slide from one level to the next. Tests jump to the interesting point
 * by setting an index, a preference or a counter, and then go on through ordinary play. A second
 * Start within a test shows what was kept. Several tests cut into a transition, where leftovers of
 * the old level could spoil the new one.
 */
#include <set>

#include "engine/render/material.h"
#include "engine/ui/canvas_group.h"
#include "game/game_events.h"
#include "game/inventory_manager.h"
#include "game/ui/end_game_win_menu.h"
#include "game/ui/notification_sticker.h"
#include "game/visuals/color_palette.h"
#include "game/visuals/color_palette_manager.h"
#include "game/visuals/effects_manager.h"
#include "golf_test.h"

namespace Game {
namespace {

using namespace Engine;
using testing::Contains;
using testing::ElementsAre;

class ProgressTest : public GolfTest {
protected:
    // Puts the folder before each name, while Name() gives it back without: "first" becomes
    // "levels/first" and is drawn as "first".
    static std::vector<LevelTemplate> Levels(std::initializer_list<std::string> names) {
        std::vector<LevelTemplate> levels;
        for (const std::string& name : names) levels.emplace_back("levels/" + name);
        return levels;
    }

    // Sets the index anew on each call, so asking twice for the same index can give two different
    // levels where levels are drawn at random.
    static std::string DrawAt(int index) {
        Classic().SetLevelIndex(index);
        return Classic().GetLevelTemplate().Name();
    }

    static float BadgeAlpha() {
        return The<GameModeNotificationSticker>().Owner().RequireComponent<CanvasGroup>().alpha;
    }
};

TEST_F(ProgressTest, AFreshInstallIsPlayedThroughLevelSevenAndASecondModeAndKeepsItAll) {
    Start();
    std::vector<std::string> played;
    // The second condition ends the loop should the index stop rising. Eight levels are expected
    // for seven steps of the index, because the reward level at index 5 leaves the index as it is
    // and classic_06 follows at that same index.
    while (Classic().LevelIndex() < 7 && played.size() < 10) {
        played.push_back(Level());
        // The badge appears at index 6, which is classic_07, and goes once the new mode has been
        // chosen.
        EXPECT_EQ(BadgeAlpha(), Classic().LevelIndex() > 5 ? 1 : 0) << Level();
        FinishLevel();
        WaitUntilReady();
        EXPECT_EQ(State(), GameStates::Home) << Level();
    }
    EXPECT_THAT(played, ElementsAre("classic_01", "classic_02", "classic_03", "classic_04", "classic_05",
                                    testing::StartsWith("reward_"), "classic_06", "classic_07"));
    const int coins = InventoryManager::CoinAmount();
    EXPECT_GT(coins, 0);

    ChooseMode("CatchTheStar");
    EXPECT_EQ(BadgeAlpha(), 0);
    EXPECT_EQ(Level(), "star_01");
    FinishLevel();

    Start();
    EXPECT_EQ(Level(), "star_02");
    // Seven classic wins and one star win make 8. The reward level does not count.
    EXPECT_EQ(LevelManager::GlobalLevelIndex(), 8);
    EXPECT_EQ(InventoryManager::CoinAmount(), coins);
    const auto& palettes = The<ColorPaletteManager>();
    EXPECT_EQ(palettes.environmentBlock1->color, palettes.colorPalettes.at(1)->environmentBlock1);
    ChooseMode("Classic");
    // Each mode keeps its own index: Classic goes on at 7, although a star level was won in
    // between.
    EXPECT_EQ(Level(), "classic_08");
}

TEST_F(ProgressTest, OnlyAContinueFromAClassicWinUnlocksAModeAndOnlyOnce) {
    Start();
    std::vector<GameMode> unlocked;
    GameEvents::Get().OnGameModeUnlocked.Add([&unlocked](GameMode mode) { unlocked.push_back(mode); });
    EXPECT_EQ(Preferences::GetInt("Classic_Unlocked"), 1);
    const GameModeManager& modes = *GameModeManager::Instance();
    modes.UnlockBoosterGameMode();
    ChooseMode("Booster");
    EXPECT_EQ(Preferences::GetString("CurrentGameMode"), "Booster");
    // Classic stands at a high index here, but the win is one in Booster, so it must not unlock
    // the other mode.
    Classic().SetLevelIndex(modes.unlockBoosterLevel);
    FinishLevel();
    EXPECT_FALSE(modes.GetGameModeController(GameMode::CatchTheStar)->Unlocked());

    ChooseMode("Classic");
    // Marks the reward level of this index as played, so that it does not come between the regular
    // wins below.
    ClassicGameModeController::SetLastSpecialLevelIndex(modes.unlockCatchTheStarLevel);
    Classic().SetLevelIndex(modes.unlockCatchTheStarLevel - 1);
    // The first win is one level short and leaves only Booster in the list. The second unlocks
    // CatchTheStar, and the third must add nothing.
    for (const std::size_t unlocks : {1, 2, 2}) {
        FinishLevel();
        EXPECT_EQ(unlocked.size(), unlocks) << Classic().LevelIndex();
    }
    EXPECT_THAT(unlocked, ElementsAre(GameMode::Booster, GameMode::CatchTheStar));
    EXPECT_EQ(Preferences::GetInt("CatchTheStar_Unlocked"), 1);
}

TEST_F(ProgressTest, TheIndexOfAnOldVersionMovesToClassicOnce) {
    Start();
    // The stored 2 is taken over as the index of Classic, hence classic_03. Were it taken over
    // again at the last start, the win in between would be lost and classic_03 would return.
    Preferences::SetInt("LevelIndex", 2);
    Start();
    EXPECT_EQ(Level(), "classic_03");
    FinishLevel();
    Start();
    EXPECT_EQ(Level(), "classic_04");
}

TEST_F(ProgressTest, AnUnknownStoredModeIsPlayedAsClassic) {
    Start();
    Preferences::SetString("CurrentGameMode", "Minigolf");
    Start();
    EXPECT_EQ(GameModeManager::CurrentGameMode(), GameMode::Classic);
    EXPECT_EQ(Level(), "classic_01");
}

TEST_F(ProgressTest, AfterTheOrderedLevelsEveryFourthIsHardAndNoneRepeatsEarly) {
    Start();
    // Two ordered levels cover the indexes 0 and 1, and from index 2 on levels are drawn. Indexes
    // 3 and 7 are the fourth and the eighth level, so they are hard.
    Classic().levelTemplates = Levels({"first", "second"});
    Classic().easyLevelTemplates = Levels({"easy_a", "easy_b", "easy_c"});
    Classic().hardLevelTemplates = Levels({"hard"});
    EXPECT_EQ(DrawAt(1), "second");
    EXPECT_EQ(DrawAt(3), "hard");
    EXPECT_EQ(DrawAt(7), "hard");
    for (int round = 0; round < 5; ++round) {
        // Index 5 is left out, but three easy draws in a row must still give all three levels in
        // each round. The set sorts the names, so the order of the draws does not matter.
        EXPECT_THAT((std::set{DrawAt(2), DrawAt(4), DrawAt(6)}), ElementsAre("easy_a", "easy_b", "easy_c"));
    }

    // With no hard levels the draw falls back on the ordered ones. At even odds, 30 draws would
    // miss one of the two about once in 500 million runs.
    Classic().hardLevelTemplates.clear();
    std::set<std::string> drawn;
    for (int i = 0; i < 30; ++i) drawn.insert(DrawAt(7));
    EXPECT_THAT(drawn, ElementsAre("first", "second"));
}

TEST_F(ProgressTest, ALevelThatCannotBeMadeDoesNotLockTheGame) {
    StartOnPlainCourse();
    // Index 1 comes after this course, so Continue runs into a level that has no content.
    Classic().levelTemplates.at(1) = LevelTemplate("levels/missing");
    Shoot(kIntoTheCup);
    Wait(1);
    Tap("Continue");
    Wait(1);
    EXPECT_THAT(TakeErrors(), ElementsAre("Couldn't instantiate level template."));
    // A transition left open here would block the change of mode that follows.
    EXPECT_FALSE(LevelManager::InTransition());

    GameModeManager::Instance()->UnlockCatchTheStarGameMode();
    ChooseMode("CatchTheStar");
    FinishLevel();
}

TEST_F(ProgressTest, AChangeOfModeDuringASlideLeavesOnePlayableLevelAndTheConfetti) {
    StartOnPlainCourse();
    // Slides of three seconds leave room to open the tiles and still be in the middle of the
    // transition 0.3 seconds later.
    The<LevelManager>().levelGoAwaySpeed = The<LevelManager>().levelGoInSpeed = 3;
    GameModeManager::Instance()->UnlockCatchTheStarGameMode();
    const Vector3 fullSize = Ball().GetTransform().LocalScale();
    Shoot(kIntoTheCup);
    Wait(1);
    Tap("Continue");
    Tap("Modes");
    Wait(0.3);
    ASSERT_TRUE(LevelManager::InTransition());
    Tap("CatchTheStar");

    // Checked straight after the tap: the change of mode has to end the slide itself and give the
    // ball back its size and layer.
    EXPECT_FALSE(LevelManager::InTransition());
    EXPECT_EQ(Ball().GetTransform().LocalScale(), fullSize);
    EXPECT_EQ(Ball().Owner().layer, Layer::Named("BallOnSurface"));
    EXPECT_TRUE(The<EffectsManager>().confettis);
    // Long enough for a slide that was left running to move the new level away from the origin.
    // The<LevelController> also throws if two levels are active.
    Wait(3);
    EXPECT_EQ(The<LevelController>().GetTransform().Position(), Vector3(0));
    FinishLevel();
}

TEST_F(ProgressTest, TheCourseBehindTheModeMenuTakesNoShotEvenWhileItFadesIn) {
    StartOnPlainCourse();
    GameModeManager::Instance()->UnlockCatchTheStarGameMode();
    Golfer::Tap("Modes");
    Golfer::Shoot(kTooSoft);
    EXPECT_FALSE(Ball().IsTraveling);
    Tap("CatchTheStar");
    Wait(0.5);

    EXPECT_EQ(Level(), "star_01");
    EXPECT_EQ(State(), GameStates::Home);
    EXPECT_THAT(Buttons(), ElementsAre("Modes", "Shop"));
    FinishLevel();
}

TEST_F(ProgressTest, TheConfettiOutlivesItsLevelWhicheverSlideEndsFirst) {
    Start();
    // The old level leaves quickly in the first round and slowly in the second, and the confetti
    // must survive both.
    for (const float secondsToLeave : {0.2f, 1.5f}) {
        The<LevelManager>().levelGoAwaySpeed = secondsToLeave;
        FinishLevel();
        Wait(2);
        EXPECT_TRUE(The<EffectsManager>().confettis) << secondsToLeave;
    }
}

TEST_F(ProgressTest, TheFlowRestsInHomeAfterTheModeWasChangedInTheMiddleOfALevel) {
    StartOnPlainCourse();
    GameModeManager::Instance()->UnlockBoosterGameMode();
    ShootAndReset();
    ChooseMode("Booster");
    FinishLevel();
    Wait(2);
    EXPECT_EQ(State(), GameStates::Home);
}

TEST_F(ProgressTest, AFreeSkinOfferBetweenTheWinAndTheNextLevelChangesThePaletteOnce) {
    StartOnPlainCourse("booster_plain");
    // Index 4 makes this the fifth win, which brings a new palette by itself. The offer comes on
    // top, and the palette must still move on by one and not by two.
    GameModeManager::Instance()->GetCurrentGameModeController()->SetLevelIndex(4);
    UI::EndGameWinMenu::SetLevelCountSinceFreeSkinPopup(10);
    Shoot(kIntoTheCup);
    Wait(1);
    Tap("Continue");
    Tap("NoThanks");
    Wait(1);
    EXPECT_EQ(Level(), "booster_06");
    EXPECT_EQ(ColorPaletteManager::CurrentPaletteIndex(), 1);
    // The 10 set above has been dropped and counting has begun again.
    EXPECT_EQ(UI::EndGameWinMenu::LevelCountSinceFreeSkinPopup(), 1);
}

TEST_F(ProgressTest, OutsideClassicTheFifthWinBringsTheNextPalette) {
    StartOnPlainCourse("booster_plain");
    GameModeManager::Instance()->GetCurrentGameModeController()->SetLevelIndex(4);
    Shoot(kIntoTheCup);
    Wait(1.5);
    EXPECT_THAT(Texts(), Contains("New colors ahead!"));
    Tap("Continue");
    Wait(1);
    const auto& palettes = The<ColorPaletteManager>();
    EXPECT_EQ(palettes.environmentBlock1->color, palettes.colorPalettes.at(1)->environmentBlock1);
}

}  // namespace
}  // namespace Game
