/*
 * Builds small scenes from YAML text and checks where boxes land and what becomes of text. Box
 * tests compare rounded world bounds read through one fixture helper; text tests use the shaper,
 * the UTF-8 decoder or the list of visible texts. Bounds are read without running a frame, except
 * for the grid, which is checked after RunFrames.
 */
#include "engine/core/utf8.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text/text_block.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class UiLayoutTest : public Testing::EngineTest {
protected:
    /// Left, bottom, right and top of a child, in whole pixels or world units.
    static std::vector<float> Edges(const SceneObject& parent, int child) {
        const Rect bounds = parent.Children().at(child)->RequireComponent<RectTransform>().WorldBounds();
        return {glm::round(bounds.min.x), glm::round(bounds.min.y), glm::round(bounds.max.x), glm::round(bounds.max.y)};
    }
};

TEST_F(UiLayoutTest, AnchoredRectanglesKeepToTheirEdgesOnEveryScreen) {
    const SceneObject& canvas = Make(R"(
Canvas: {}
children:
  - RectTransform: {anchor: top-right, position: [-100, -100], size: 100}
  - {active: false, RectTransform: {anchor: stretch, margin: [20, 40, 60, 80]}}
)");
    // Content is halved at all three sizes: a square of 100 centred 100 in from the corner spans
    // 75 to 25 pixels from it, and the margins become 10, 20, 30 and 40. The inactive child is
    // measured too.
    for (const Vector2Int& size : {Vector2Int(540, 960), Vector2Int(540, 1260), Vector2Int(720, 960)}) {
        runtime->SetScreenSize(size);
        EXPECT_THAT(Edges(canvas, 0), ElementsAre(size.x - 75, size.y - 75, size.x - 25, size.y - 25));
        EXPECT_THAT(Edges(canvas, 1), ElementsAre(10, 20, size.x - 30, size.y - 40));
    }
}

TEST_F(UiLayoutTest, ARectangleFollowsANewParentButAWorldCanvasStaysWhereItIsPut) {
    SceneObject& canvas = Make("{at: [100, 0, 0], Canvas: {space: World}, RectTransform: {size: [40, 20]}}");
    Make("{name: Plain, children: [{Image: {}}]}").SetParent(&canvas, false);
    canvas.RequireComponent<RectTransform>().SetSizeDelta({60, 20});
    EXPECT_THAT(Edges(*canvas.Children()[0], 0), ElementsAre(70, -10, 130, 10));
}

TEST_F(UiLayoutTest, AGridClosesItsGapsAndFollowsItsWidth) {
    SceneObject& grid = Make(R"(
RectTransform: {size: [210, 500], pivot: [0, 1]}
GridLayout: {cellSize: 100, spacing: 10, alignment: [0, 1]}
children: [{name: A}, {name: B}, {name: C}, {name: D}]
)");
    RunFrames();
    // A width of 210 holds two cells and a gap, so D is second in row two. With A hidden D moves
    // up to third, and at 320 three cells fit in the first row.
    EXPECT_THAT(Edges(grid, 3), ElementsAre(110, -210, 210, -110));
    grid.Children()[0]->SetActive(false);
    RunFrames();
    EXPECT_THAT(Edges(grid, 3), ElementsAre(0, -210, 100, -110));
    grid.RequireComponent<RectTransform>().SetSize({320, 500});
    RunFrames();
    EXPECT_THAT(Edges(grid, 3), ElementsAre(220, -100, 320, 0));
}

TEST_F(UiLayoutTest, TextIsKernedWrappedAndShrunk) {
    const auto width = [](std::u32string_view text) { return TextBlock::Shape(text, {}).size.x; };
    EXPECT_LT(width(U"AV"), width(U"A") + width(U"V") - 0.01f);

    const auto lines = [&](std::u32string_view text) {
        // The limit is exactly the width of "hole in", so a line that just fits must not break,
        // and the spaces before "one" must not add a line.
        return TextBlock::Shape(text, {.wrapWidth = width(U"hole in")}).lineCount;
    };
    EXPECT_EQ(lines(U""), 0);
    EXPECT_EQ(lines(U"hole in   one"), 2);
    EXPECT_EQ(lines(U"hole\n\nin"), 3);
    EXPECT_EQ(lines(U"  unbreakable  "), 1);

    const auto& text =
        Make("{RectTransform: {size: [200, 90]}, Text: {text: Congratulations}}").RequireComponent<Text>();
    // The accepted widths run from 187.9 to 200.1: the word must fit the box of 200 without
    // shrinking much further than needed.
    EXPECT_NEAR(text.Shape().size.x, 194, 6.1);
}

TEST_F(UiLayoutTest, BrokenUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(DecodeUtf8("é€😀"), U"é€😀");
    // A stray continuation byte, an overlong slash, a surrogate and two cut-off sequences each
    // give one mark, and the bars between them must survive.
    EXPECT_EQ(DecodeUtf8("\x80|\xC0\xAF|\xED\xA0\x80|\xE2\x82|\xF0"), U"\uFFFD|\uFFFD|\uFFFD|\uFFFD|\uFFFD");
}

TEST_F(UiLayoutTest, OnlyTextsThatCanBeSeenAreReported) {
    Make(R"(
Canvas: {}
children:
  - Text: {text: Shown}
  - Text: {icon: star}
  - Text: {text: Clear, alpha: 0}
  - {CanvasGroup: {alpha: 0}, children: [{Text: {text: Faded}}]}
  - {RectTransform: {position: [2000, 0], size: 100}, Text: {text: Away}}
)");
    EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("Shown"));
}

TEST_F(UiLayoutTest, UnknownIconsAndAnchorsAreContentErrors) {
    EXPECT_THAT([&] { Make("Text: {icon: refres}"); }, testing::ThrowsMessage<std::exception>(HasSubstr("'refres'")));
    // The message has to name an anchor that does exist, not just refuse the wrong one.
    EXPECT_THAT([&] { Make("RectTransform: {anchor: up}"); },
                testing::ThrowsMessage<std::exception>(HasSubstr("top-right")));
}

}  // namespace
}  // namespace Engine
