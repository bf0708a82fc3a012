/*
 * Makes single objects from template text inside a started game and drives their components
 * directly, without playing a course. Most tests follow one pattern: make the object, call or
 * trigger it, let frames or seconds pass, then read its state. Waits are chosen against the speeds
 * and durations in the templates, so changing either means changing both. Errors that a test
 * provokes are collected and compared by their text.
 */
#include "engine/animation/animator.h"
#include "engine/content/template.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/material.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/camera/movers.h"
#include "game/extension_methods.h"
#include "game/game_events.h"
#include "game/gameplay/aim_indicator_line.h"
#include "game/gameplay/collectible.h"
#include "game/gameplay/hole_controller.h"
#include "game/helpers.h"
#include "game/ui/end_game_star_holder.h"
#include "game/visuals/color_palette.h"
#include "game/visuals/color_palette_manager.h"
#include "golf_test.h"

namespace Game {
namespace {

using namespace Engine;
using testing::Contains;
using testing::ElementsAre;

/// For what the game offers to content and code, but its own scene does not use.
class ComponentsTest : public GolfTest {
protected:
    ComponentsTest() { Start(); }

    /// Makes an object from the text of a template, once in a run.
    template <class T>
    T& Make(std::string_view yaml) {
        // Each call writes to the same path, so a test that needs a second object starts the game
        // again in between, as the one for the stars does.
        WriteContent("templates/made.yaml", yaml);
        return Template<T>("templates/made").Instantiate();
    }
};

TEST_F(ComponentsTest, TheAimLineSpacesItsPointsAlongTheAimAndIgnoresAFaintOne) {
    auto& line = Make<AimIndicatorLine>("{LineRenderer: {}, AimIndicatorLine: {pointDistance: 2}}");
    line.Initialize(8);
    line.AimUpdate({1, 0, 0}, {1, 0, 3}, 0.5f);
    // The third argument is so small that this call must leave the points of the first one in
    // place.
    line.AimUpdate({}, {5, 0, 0}, 0.001f);
    // The second argument of AimUpdate is a point, not a direction: from (1, 0, 0) towards (1, 0,
    // 3) the line runs along z. With a length of 8 and steps of 2 the points lie at 0, 2, 4 and 6,
    // and none at 8.
    EXPECT_THAT(line.Owner().RequireComponent<LineRenderer>().points,
                ElementsAre(Vector3(1, 0, 0), Vector3(1, 0, 2), Vector3(1, 0, 4), Vector3(1, 0, 6)));
}

TEST_F(ComponentsTest, AFollowerTrailsAtItsFirstOffsetOrAtTheOneGiven) {
    auto& follower = Make<Follower>("{at: [0, 3, 0], Follower: {offset: [0, 0, -2]}}");
    follower.target = &SceneObject::Create("Target").GetTransform();
    const auto distanceTo = [&](Vector3 point) { return glm::distance(follower.GetTransform().Position(), point); };
    // This frame must run before the target moves: the follower takes its offset of (0, 3, 0)
    // while the target is still at its starting place.
    RunFrames();
    follower.target->SetPosition({8, 0, 0});
    RunFrames();
    // One frame after the jump the follower must still be on its way, and a second later it has to
    // have arrived. Following without delay would fail here.
    EXPECT_GT(distanceTo({8, 3, 0}), 0.5f);
    Wait(1);
    EXPECT_LT(distanceTo({8, 3, 0}), 0.01f);
    follower.useDefaultOffset = false;
    Wait(1);
    EXPECT_LT(distanceTo({8, 0, -2}), 0.01f);
}

TEST_F(ComponentsTest, StarsAreLitOneByOneAndStayLitAcrossRuns) {
    WriteContent("templates/lit_star.yaml", R"(
Animator: {controller: {bools: [Active], states: {Dark: {when: not Active}, Lit: {when: Active}}}})");
    constexpr const char* kRow = R"(
EndGameStarHolder: {starAnimators: [First, Second]}
children: [{name: First, use: templates/lit_star}, {name: Second, use: templates/lit_star}])";
    // This row is made just to store one lit star. The row made after the restart must read it
    // back without being told.
    Make<UI::EndGameStarHolder>(kRow).ActivateNextStar(false);
    Start();
    auto& row = Make<UI::EndGameStarHolder>(kRow);
    const auto looks = [&] {
        // The animators need a frame to change state after a bool has been set.
        RunFrames();
        return std::vector{row.starAnimators[0]->CurrentState().name, row.starAnimators[1]->CurrentState().name};
    };
    EXPECT_THAT(looks(), ElementsAre("Lit", "Dark"));
    // The chest room opens when the whole row is lit, so one star of two is not enough.
    EXPECT_FALSE(row.CanShowChestRoom());
    row.ActivateNextStar(false);
    row.ActivateNextStar(false);
    EXPECT_THAT(looks(), ElementsAre("Lit", "Lit"));
    EXPECT_TRUE(row.CanShowChestRoom());
    row.DeactivateAllStars();
    EXPECT_THAT(looks(), ElementsAre("Dark", "Dark"));
    EXPECT_EQ(UI::EndGameStarHolder::ActiveStarsCount(), 0);
}

TEST_F(ComponentsTest, ACustomPaletteIsBlendedInAndNoSecondBlendCutsIn) {
    constexpr Color kRed{1, 0, 0, 1};
    auto& palettes = The<ColorPaletteManager>();
    palettes.custom.obstaclesColor = palettes.custom.trailColorStart = kRed;
    const std::shared_ptr<ColorPalette> custom = palettes.CreateCustomPalette();
    EXPECT_EQ(custom->trailRendererGradient.Evaluate(0), kRed);
    EXPECT_EQ(custom->trailRendererGradient.Evaluate(1).a, 0);

    palettes.SetPaletteColorsOverTime(*custom);
    RunFrames(2);
    // Two frames in, the colour must still be on its way. This shows that a blend is running when
    // the second one is asked for.
    EXPECT_NE(palettes.obstacles->color, kRed);
    palettes.SetPaletteColorsOverTime(*palettes.colorPalettes.front());
    EXPECT_THAT(TakeErrors(), ElementsAre("Cannot do two color transitions at the same time!"));
    Wait(1);
    // The refused call must leave the first blend untouched, so the end colour is the custom red
    // and not that of the front palette.
    EXPECT_EQ(palettes.obstacles->color, kRed);
    EXPECT_FALSE(palettes.InTransition());
}

TEST_F(ComponentsTest, AGroupTakesTouchesOnlyOnceItHasFadedIn) {
    auto& group = Make<CanvasGroup>("CanvasGroup: {}");
    group.StartRoutine(Helpers::ActivateCanvasGroupOverTime(&group, true, 1));
    Wait(0.5);
    EXPECT_NEAR(group.alpha, 0.5, 0.05);
    // Neither flag may be set halfway through the fade of one second; both come on once alpha has
    // reached 1.
    EXPECT_FALSE(group.blocksRaycasts || group.interactable);
    Wait(0.6);
    EXPECT_EQ(group.alpha, 1);
    EXPECT_TRUE(group.blocksRaycasts && group.interactable);
}

TEST_F(ComponentsTest, PoppingAtRandomGivesEachElementOnceAndThenTheDefault) {
    std::vector<int> left{1, 2, 2, 3};
    std::vector<int> popped;
    while (!left.empty()) popped.push_back(ExtensionMethods::PopRandomElement(left));
    EXPECT_THAT(popped, testing::UnorderedElementsAre(1, 2, 2, 3));
    // An empty vector yields a default value, 0 for int, instead of failing. Callers cannot tell
    // that 0 from an element that is 0.
    EXPECT_EQ(ExtensionMethods::PopRandomElement(left), 0);
}

TEST_F(ComponentsTest, ASecondSceneSingletonGoesWithItsObjectAndTheFirstStays) {
    const Ref<LevelManager> first = LevelManager::Instance();
    std::vector<std::string> lines;
    const ListenerId listener = Log::Stream().Add([&lines](const LogLine& line) { lines.push_back(line.text); });
    const auto& second = Make<LevelManager>("{name: Spare, LevelManager: {}}");
    // The listener writes to a local vector, so it has to be removed before that vector goes out
    // of scope.
    Log::Stream().Remove(listener);
    EXPECT_TRUE(second.Owner().IsDestroyed());
    EXPECT_EQ(LevelManager::Instance(), first);
    EXPECT_THAT(lines, Contains("SceneSingleton: _instance already exists in " + first->Name()));
}

TEST_F(ComponentsTest, AStarShrinksAwayOnceAndGrowsBackFromWhereItWasStopped) {
    auto& star = Make<Collectible>("Collectible: {disparitionTime: 0.4}");
    int touches = 0;
    int collected = 0;
    GameEvents::Get().OnBallEnteredCollectibleTrigger.Add([&touches] { ++touches; });
    GameEvents::Get().OnCollectibleCollected.Add([&collected](Vector3) { ++collected; });
    const auto scale = [&star] { return star.GetTransform().LocalScale().x; };

    star.OnTrigger();
    // A second touch while the star is shrinking must not count again.
    star.OnTrigger();
    Wait(0.35);
    EXPECT_EQ(touches, 1);
    EXPECT_LT(scale(), 0.9f);
    // At 0.35 of 0.4 seconds the star is small but not yet gone. Activating it now stops the
    // shrinking, so no collection is reported, and it grows on from its present size instead of
    // starting at nothing.
    star.Activate();
    Wait(0.05);
    EXPECT_GT(scale(), 0.3f);
    Wait(0.2);
    EXPECT_FLOAT_EQ(scale(), 1);
    EXPECT_FALSE(star.Collected);
    EXPECT_EQ(collected, 0);

    star.OnTrigger();
    Wait(0.5);
    EXPECT_EQ(collected, 1);
    // Left alone, the shrinking ends by reporting the star and switching its object off; Activate
    // must undo both the scale and the switch.
    EXPECT_FALSE(star.Owner().IsActive());
    star.Activate();
    Wait(0.3);
    EXPECT_TRUE(star.Owner().IsActive());
    EXPECT_FLOAT_EQ(scale(), 1);
    EXPECT_EQ(touches, 2);
}

TEST_F(ComponentsTest, AMoverGoesRoundItsTargetsAlongItsOwnAxes) {
    auto& root = Make<SceneObject>(R"(
children:
  - {name: A, at: [4, 0, 0]}
  - {name: B, at: [4, 0, 4]}
  - {name: Mover, CollectibleMover: {targets: [A, B], speed: 4, distanceToSwitchTarget: 0.1}}
  - {name: Turned, rotate: [0, 90, 0], CollectibleMover: {targets: [A], speed: 4, targetId: 0}}
  - {name: Lost, CollectibleMover: {targets: [A], speed: 4, targetId: 1}}
)");
    const auto& mover = root.Children().at(2)->RequireComponent<CollectibleMover>();
    const auto at = [&root](int child) { return root.Children().at(child)->GetTransform().Position(); };
    // Each leg is 4 long at speed 4, so it takes about a second and 1.1 is enough. The id changes
    // on arrival: it becomes 1 at A and wraps round to 0 at B.
    for (const auto& [next, reached] : {std::pair{1, Vector3(4, 0, 0)}, {0, Vector3(4, 0, 4)}}) {
        ASSERT_TRUE(WaitUntil([&mover, next] { return mover.targetId == next; }, 1.1));
        EXPECT_LT(glm::distance(at(2), reached), 0.1f);
    }

    // The way to A, taken along the axes of an object turned to the right, goes round it.
    EXPECT_GT(glm::distance(at(3), {4, 0, 0}), 4);
    // An id past the end of the list leaves the object where it is.
    EXPECT_EQ(at(4), Vector3(0));
}

TEST_F(ComponentsTest, ACoinHoleWithNoEntryForItsDifficultyPaysNothingAndBurstsNothing) {
    auto& hole =
        Make<HoleController>("{use: templates/hole, HoleController: {difficultyType: Hard, difficultyToDatas: []}}");
    hole.HasSpecialReward = true;
    // With an empty table the view must still be filled in, showing "0" instead of whatever the
    // template holds.
    hole.UpdateView();
    EXPECT_EQ(hole.CoinAmount(), 0);
    EXPECT_EQ(hole.coinAmountText->GetText(), "0");
    const std::size_t children = hole.Owner().Children().size();
    hole.Disappear();
    // A burst would be added as a child of the hole, so an unchanged count shows that there was
    // none.
    EXPECT_EQ(hole.Owner().Children().size(), children);
}

TEST_F(ComponentsTest, OnlyAPathBelowAssetsIsMadeAbsolute) {
    EXPECT_TRUE(std::filesystem::exists(Helpers::RelativePathToAbsolute("Assets/scenes/game.yaml").value()));
    EXPECT_FALSE(Helpers::RelativePathToAbsolute("scenes/game.yaml"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Path should start from 'Assets/'"));
}

}  // namespace
}  // namespace Game
