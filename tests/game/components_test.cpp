#include "engine/animation/animator.h"
#include "engine/content/template.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/material.h"
#include "engine/ui/canvas_group.h"
#include "game/camera/movers.h"
#include "game/extension_methods.h"
#include "game/gameplay/aim_indicator_line.h"
#include "game/helpers.h"
#include "game/ui/end_game_star_holder.h"
#include "game/visuals/color_palette.h"
#include "game/visuals/color_palette_manager.h"
#include "golf_test.h"

namespace Game {
namespace {

using namespace Engine;
using testing::ElementsAre;

/// For what the game offers to content and code, but its own scene does not use.
class ComponentsTest : public GolfTest {
protected:
    ComponentsTest() { Start(); }

    /// Makes an object from the text of a template, once in a run.
    template <class T>
    T& Make(std::string_view yaml) {
        WriteContent("templates/made.yaml", yaml);
        return Template<T>("templates/made").Instantiate();
    }
};

TEST_F(ComponentsTest, TheAimLineSpacesItsPointsAlongTheAimAndIgnoresAFaintOne) {
    auto& line = Make<AimIndicatorLine>("{LineRenderer: {}, AimIndicatorLine: {pointDistance: 2}}");
    line.Initialize(8);
    line.AimUpdate({1, 0, 0}, {1, 0, 3}, 0.5f);
    line.AimUpdate({}, {5, 0, 0}, 0.001f);
    EXPECT_THAT(line.Owner().RequireComponent<LineRenderer>().points,
                ElementsAre(Vector3(1, 0, 0), Vector3(1, 0, 2), Vector3(1, 0, 4), Vector3(1, 0, 6)));
}

TEST_F(ComponentsTest, AFollowerTrailsAtItsFirstOffsetOrAtTheOneGiven) {
    auto& follower = Make<Follower>("{at: [0, 3, 0], Follower: {offset: [0, 0, -2]}}");
    follower.target = &SceneObject::Create("Target").GetTransform();
    const auto distanceTo = [&](Vector3 point) { return glm::distance(follower.GetTransform().Position(), point); };
    RunFrames();
    follower.target->SetPosition({8, 0, 0});
    RunFrames();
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
    Make<UI::EndGameStarHolder>(kRow).ActivateNextStar(false);
    Start();
    auto& row = Make<UI::EndGameStarHolder>(kRow);
    const auto looks = [&] {
        RunFrames();
        return std::vector{row.starAnimators[0]->CurrentState().name, row.starAnimators[1]->CurrentState().name};
    };
    EXPECT_THAT(looks(), ElementsAre("Lit", "Dark"));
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
    EXPECT_NE(palettes.obstacles->color, kRed);
    palettes.SetPaletteColorsOverTime(*palettes.colorPalettes.front());
    EXPECT_THAT(TakeErrors(), ElementsAre("Cannot do two color transitions at the same time!"));
    Wait(1);
    EXPECT_EQ(palettes.obstacles->color, kRed);
    EXPECT_FALSE(palettes.InTransition());
}

TEST_F(ComponentsTest, AGroupTakesTouchesOnlyOnceItHasFadedIn) {
    auto& group = Make<CanvasGroup>("CanvasGroup: {}");
    group.StartRoutine(Helpers::ActivateCanvasGroupOverTime(&group, true, 1));
    Wait(0.5);
    EXPECT_NEAR(group.alpha, 0.5, 0.05);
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
    EXPECT_EQ(ExtensionMethods::PopRandomElement(left), 0);
}

TEST_F(ComponentsTest, OnlyAPathBelowAssetsIsMadeAbsolute) {
    EXPECT_TRUE(std::filesystem::exists(Helpers::RelativePathToAbsolute("Assets/scenes/game.yaml").value()));
    EXPECT_FALSE(Helpers::RelativePathToAbsolute("scenes/game.yaml"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Path should start from 'Assets/'"));
}

}  // namespace
}  // namespace Game
