/*
 * Checks helpers for transforms, delayed actions, rectangles, colours, grids, palettes and
 * additively loaded scenes. Each test builds its objects from short YAML texts with Make, calls
 * the helper or runs some frames, and reads the outcome from the components. The fixture registers
 * the core types and Annex first, since the texts refer to components by name.
 */
#include "engine/input/touch.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"
#include "engine/scene/scenes.h"
#include "engine/ui/grid_layout.h"
#include "shell/core/register_types.h"
#include "shell/core/scene/a_scene_controller.h"
#include "shell/core/scene/component_extensions.h"
#include "shell/core/scene/scene_object_extensions.h"
#include "shell/core/scene/transform_utils.h"
#include "shell/core/ui/color_extensions.h"
#include "shell/core/ui/color_palette_scriptable.h"
#include "shell/core/ui/ui_extensions.h"
#include "support/drawing_test.h"

namespace Dravix::Shell {
namespace {

using namespace Engine;
using testing::ElementsAre;

// Notes where the object stood at the moment of InitScene, which proves that placing comes before
// setting up. An empty value would mean that InitScene was never called.
struct Annex : ASceneController {
    void InitScene() override { initialisedAt = GetTransform().Position(); }
    std::optional<Vector3> initialisedAt;
};

class SceneAndUiTest : public Testing::EngineTest {
    void Configure() override {
        RegisterCoreTypes();
        Register<Annex>();
    }
};

TEST_F(SceneAndUiTest, ASetterKeepsTheComponentsThatAreNoNumber) {
    Transform& child = Make("{at: [1, 1, 1], children: [{at: [1, 2, 3], scale: 2}]}").Children()[0]->GetTransform();
    // Positions are set in world space: the child stands at (1,1,1) + (1,2,3) = (2,3,4), and with
    // kKeep for x and z only y changes, giving (2,5,4).
    TransformUtils::SetPosition(child, TransformUtils::kKeep, 5, TransformUtils::kKeep);
    TransformUtils::SetScaleY(child.Owner(), 7);
    EXPECT_EQ(child.Position(), Vector3(2, 5, 4));
    EXPECT_EQ(child.LocalScale(), Vector3(2, 7, 2));
}

TEST_F(SceneAndUiTest, ChildrenAreFoundNearestFirstAndMayGoDuringAWalk) {
    SceneObject& root = Make("{name: Root, children: [{name: A, children: [{name: B}]}, {name: B, active: false}]}");
    const auto path = [](const Transform* found) { return SceneObjectExtensions::GetHierarchyName(*found); };
    // The single search goes level by level, so it finds the B directly below Root, though
    // inactive and listed later, before the deeper Root.A.B. The search for many walks depth first
    // and returns them the other way round. Names are case-sensitive.
    EXPECT_EQ(path(TransformUtils::FindChildWithName(root.GetTransform(), "B")), "Root.B");
    EXPECT_EQ(TransformUtils::FindChildWithName(root.GetTransform(), "b"), nullptr);
    EXPECT_THAT(TransformUtils::FindChildrenWithName(root.GetTransform(), "B"),
                ElementsAre(testing::ResultOf(path, "Root.A.B"), testing::ResultOf(path, "Root.B")));

    // Destroying A also takes its own child B away, so the walk must cope with the tree shrinking
    // under it.
    TransformUtils::ForAllChildren(root, [](Transform& child) { child.Owner().Destroy(); });
    EXPECT_TRUE(root.Children().empty());
}

TEST_F(SceneAndUiTest, RescaleFitsOrCovers) {
    // For a target of 200 by 200 the factors are 200/100 = 2 and 200/50 = 4; FIT takes the smaller
    // and COVER the larger. A side of 0 has no factor, so that size is left as it is.
    const std::tuple<Vector2, RESCALE_MODE, Vector2> cases[] = {{{100, 50}, RESCALE_MODE::FIT, {200, 100}},
                                                                {{100, 50}, RESCALE_MODE::COVER, {400, 200}},
                                                                {{0, 50}, RESCALE_MODE::COVER, {0, 50}}};
    auto& rect = Make("RectTransform: {}").RequireComponent<RectTransform>();
    for (const auto& [before, mode, after] : cases) {
        rect.SetSizeDelta(before);
        TransformUtils::Rescale(rect, 200, 200, mode);
        EXPECT_EQ(rect.SizeDelta(), after);
    }
}

TEST_F(SceneAndUiTest, DelayedActionsRunAtOnceLaterOrNever) {
    SceneObject& object = Make("name: Host");
    std::string done;
    // A delay of 0 runs inside the call itself, before any frame, which the check for "a" below
    // relies on.
    ComponentExtensions::ExecuteWithDelay(object.GetTransform(), 0, [&] { done += 'a'; });
    ComponentExtensions::ExecuteWithDelay(object.GetTransform(), 0.5f, [&] { done += 'b'; });
    ComponentExtensions::ExecuteWithDelay(object.GetTransform(), 2, [&] { done += 'x'; });
    ComponentExtensions::Wait(
        object.GetTransform(), [&] { return done == "ab"; }, [&] { done += 'c'; });
    EXPECT_EQ(done, "a");
    RunSeconds(1);
    // At this point one second has passed, so "x" is still pending. Deactivating the host cancels
    // it, though two more seconds go by.
    object.SetActive(false);
    RunSeconds(2);
    EXPECT_EQ(done, "abc");
}

TEST_F(SceneAndUiTest, CornersAndButtonsAreFoundOnTheScreen) {
    const SceneObject& canvas = Make(R"(
Canvas: {}
children: [{RectTransform: {anchor: left, size: 200}, Button: {}}, {Image: {}}]
)");
    auto& rect = canvas.Children()[0]->RequireComponent<RectTransform>();
    // The rectangle is centred on the left edge of the screen, so its two left corners lie
    // outside.
    EXPECT_EQ(ShellRectTrasformExtensions::CountCornersVisibleFrom(&rect), 2);
    EXPECT_TRUE(ShellRectTrasformExtensions::IsVisibleFrom(&rect, nullptr));
    EXPECT_FALSE(ShellRectTrasformExtensions::IsFullyVisibleFrom(&rect, nullptr));
    // Moves the left edge to 10 while the right one stays, so the whole rectangle is now in view.
    // The touches below depend on this: x = 20 hits the button and x = 200 misses it.
    ShellRectTrasformExtensions::SetLeft(rect, 10);
    EXPECT_TRUE(ShellRectTrasformExtensions::IsFullyVisible(&rect));
    EXPECT_FALSE(ShellRectTrasformExtensions::IsVisible(nullptr));

    for (const float x : {20.0f, 200.0f}) {
        Touch::QueueDown({x, 480});
        // A queued touch takes effect in the next frame, so the question must come after it.
        RunFrames();
        EXPECT_EQ(EventSystemExtensions::IsTouchOverUIObject(), x < 50);
    }
}

TEST_F(SceneAndUiTest, AUniqueColourFollowsFromTheUtf16Hash) {
    // The hash is multiplied by 31 before each UTF-16 unit is added: "ab" gives 97 * 31 + 98 =
    // 3105. The emoji counts as two surrogate units, not as four UTF-8 bytes.
    EXPECT_EQ(ColorExtensions::GetHashCode("ab"), 97 * 31 + 98);
    EXPECT_EQ(ColorExtensions::GetHashCode("😀"), 0xD83D * 31 + 0xDE00);
    // This word hashes to the smallest int, whose absolute value does not fit into an int. A hue
    // derived from the hash has to cope with that, as the colour check below shows.
    EXPECT_EQ(ColorExtensions::GetHashCode("polygenelubricants"), INT32_MIN);
    EXPECT_THAT(ColorExtensions::GetUniqueColor("", 1, 1), Testing::IsColor({1, 0, 0}));
    EXPECT_THAT(ColorExtensions::GetUniqueColor("polygenelubricants", 1, 1), Testing::IsColor({0, 1, 1}));
}

TEST_F(SceneAndUiTest, GridCellsAreScaledToFillTheirGrid) {
    // Three columns with two gaps of 10 leave (320 - 20) / 3 = 100 for the width, and the 1:2
    // shape gives 200 for the height. With both axes, seven children need three rows, (170 - 20) /
    // 3 = 50 high, and the smaller factor wins: 25 by 50. A flexible grid, and one too small for
    // its gaps, keep their cell size.
    const std::tuple<std::string, std::string, std::string, Vector2> cases[] = {
        {"[320, 170]", "FixedColumnCount", "false", {100, 200}},
        {"[320, 170]", "FixedColumnCount", "true", {25, 50}},
        {"[320, 320]", "FixedRowCount", "false", {50, 100}},
        {"[320, 170]", "Flexible", "true", {10, 20}},
        {"0", "FixedColumnCount", "true", {10, 20}},
    };
    for (const auto& [size, constraint, both, cell] : cases) {
        const SceneObject& grid = Make("RectTransform: {size: " + size + "}\nGridLayout: {constraint: " + constraint +
                                       ", constraintCount: 3, spacing: 10, cellSize: [10, 20]}\n" +
                                       "AdjustGridLayoutCellSize: {adjustBothAxis: " + both + "}\n" +
                                       "children: [{}, {}, {}, {}, {}, {}, {}]");
        EXPECT_LT(glm::distance(grid.RequireComponent<GridLayout>().cellSize, cell), 0.001f) << size << constraint;
    }
}

TEST_F(SceneAndUiTest, APalettePaintsWhatItCanAndKeepsItsSavesInStep) {
    WriteContent("resources/Palette.yaml", R"(
ColorPaletteScriptable:
  materialNames: [Gone, Sky, Sea]
  materials: [~, {color: "#000000"}, {color: "#000000"}]
  saves: [{name: Dusk, materialNames: [Sky], materialColors: ["#ff0000"]}]
)");
    const auto palette = Resources::Load<ColorPaletteScriptable>("Palette");
    EXPECT_FALSE(palette->ApplySave("Dawn"));
    // Sky takes the saved red, and Sea, which the save does not name, turns white. The missing
    // material is reported and skipped without stopping the rest.
    EXPECT_TRUE(palette->ApplySave("Dusk"));
    EXPECT_EQ(palette->GetMaterial("Sky")->color, (Color{1, 0, 0}));
    EXPECT_EQ(palette->GetMaterial("Sea")->color, kWhite);
    EXPECT_THAT(TakeInfos(), ElementsAre("Color Palette: Material `Gone` is null, can't apply color."));

    // The copy becomes the current save. Adding Sand and removing Sky then change it along with
    // the palette, so the one white left is Sand's.
    palette->DuplicateCurrentSave("Copy");
    EXPECT_FALSE(palette->AddMaterial("Sea", nullptr));
    EXPECT_TRUE(palette->AddMaterial("Sand", nullptr));
    EXPECT_TRUE(palette->RemoveMaterial("Sky"));
    EXPECT_EQ(palette->GetCurrentSave().name, "Copy");
    EXPECT_THAT(palette->GetCurrentSave().materialColors, ElementsAre(kWhite));

    palette->DeleteCurrentSave();
    // The second call removes the last save. From then on the current save is a made-up "White"
    // that names the materials the palette now has.
    palette->DeleteCurrentSave();
    EXPECT_EQ(palette->GetCurrentSave().name, "White");
    EXPECT_THAT(palette->GetCurrentSave().materialNames, ElementsAre("Gone", "Sea", "Sand"));
}

TEST_F(SceneAndUiTest, ADisablerRemovesItsObjectAndARotatorSpinsIt) {
    const SceneObject& root =
        Make("children: [{Disabler: {showOnIOS: true}}, {Disabler: {showOnAndroid: true}, UIRotator: {}}]");
    RunFrames(30);
    // Stops the test here if the count is wrong, because the next line indexes the first child.
    // The object shown only on iOS is gone, the one for Android remains.
    ASSERT_EQ(root.Children().size(), 1u);
    // 30 frames are half a second, so the default speed is 180 degrees a second. The tolerance
    // absorbs the rounding of the summed steps.
    EXPECT_NEAR(root.Children()[0]->GetTransform().EulerAngles().z, 90, 0.1);
}

TEST_F(SceneAndUiTest, AnAddedSceneIsPlacedMergedAndSetUpAndNeverRejects) {
    WriteContent("scenes/annex.yaml", "[{Annex: {}}]");
    WriteContent("scenes/empty.yaml", "[]");
    // The flag asks for a merge, so the controller ends up in the active scene and not in one of
    // its own.
    const auto annex = ASceneController::LoadSceneAsync("annex", {1, 2, 3}, true);
    const auto empty = ASceneController::LoadSceneAsync("empty", true);
    const auto missing = ASceneController::LoadSceneAsync("missing", false);
    RunFrames(2);
    EXPECT_EQ(annex.Result()->Owner().RequireComponent<Annex>().initialisedAt, Vector3(1, 2, 3));
    EXPECT_EQ(&annex.Result()->Owner().GetScene(), &Scenes::Active());
    // A scene without a controller and a scene that does not exist both finish with an empty
    // result, so callers have to test it. The two together log one error.
    EXPECT_FALSE(empty.Result());
    EXPECT_FALSE(missing.Result());
    EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace Dravix::Shell
