/*
 * Draws small scenes and compares single pixels of a screenshot with the colours expected there.
 * Draw stores the picture and At reads from it, so a test has to call Draw again after a change
 * before it looks. Most sample points lie just inside or just outside an edge, which pins down
 * sizes, outlines and clipping without comparing whole images. Two tests look past the pixels, at
 * the letters in the glyph atlas and at how often the world is asked to draw.
 */
#include "support/drawing_test.h"

#include <fmt/core.h>

#include "engine/core/per_run.h"
#include "engine/input/touch.h"
#include "engine/render/renderer.h"
#include "engine/ui/text/glyph_atlas.h"

namespace Engine {
namespace {

using Testing::IsColor;

constexpr Color kRed{1, 0, 0};

class UiDrawingTest : public Testing::DrawingTest {
protected:
    void Draw() { _picture = Graphics::Screenshot(); }

    /// In canvas units from the middle of the screen, which is black where nothing is drawn.
    Color At(int x, int y) const { return _picture.Pixel(270 + x / 2, 480 + y / 2); }

private:
    Bitmap _picture;
};

TEST_F(UiDrawingTest, ShapesAreCutFilledTintedFadedAndClipped) {
    Make(R"(
Canvas: {}
children:
  - RectTransform: {position: [0, 600], size: 200}
    Image: {shape: Circle, material: {color: "#ff0000"}, outline: {width: 20}}
  - {RectTransform: {position: [0, 300], size: 200}, Image: {shape: Arrow}}
  - {RectTransform: {size: 200}, Image: {radius: 20, fillAmount: 0.25}, CanvasGroup: {alpha: 0.5}}
  - {RectTransform: {position: [0, -300], size: 100}, RectClip: {}, children: [{RectTransform: {size: 300}, Image: {}}]}
)");
    Draw();
    const Color grey{0.5f, 0.5f, 0.5f};
    // The circle's radius is 100, so x = 90 falls in its inner outline and the corner (90, 690)
    // outside it. A quarter of 200 units fills from -100 to -50, grey as white at half alpha over
    // black. The clip of 100 units ends at 50, though its child is 300 wide.
    const std::tuple<int, int, Color> points[] = {
        {0, 600, kRed}, {90, 600, kWhite}, {90, 690, kBlack},  {0, 380, kWhite},   {70, 380, kBlack},
        {-60, 0, grey}, {-40, 0, kBlack},  {40, -300, kWhite}, {60, -300, kBlack},
    };
    for (const auto& [x, y, color] : points) EXPECT_THAT(At(x, y), IsColor(color)) << x << ", " << y;
}

TEST_F(UiDrawingTest, AButtonDipsWhileItIsPressed) {
    Make("{Canvas: {}, children: [{RectTransform: {size: 400}, Image: {}, Button: {}}]}");
    Touch::QueueDown({270, 480});
    RunSeconds(0.3);
    Draw();
    // The button reaches 200 units from the middle at rest. Black at 190 and white at 170 put the
    // pressed size between 85 and 95 percent.
    EXPECT_THAT(At(190, 0), IsColor(kBlack));
    EXPECT_THAT(At(170, 0), IsColor(kWhite));
    Touch::QueueUp({270, 480});
    RunSeconds(0.5);
    Draw();
    EXPECT_THAT(At(190, 0), IsColor(kWhite));
}

TEST_F(UiDrawingTest, AnIconIsCentredAndOutlinedAlsoOnceTheAtlasHasGrown) {
    // The icon is a square, half the font size wide.
    Make(R"({Canvas: {}, Text: {icon: stop, fontSize: 400, color: "#ff0000", outline: {width: 30}}})");
    // The square reaches 100 units from the middle and its outline, 30 wide, lies outside that: 90
    // is red, 116 white and 140 black. Both sides are probed, as an icon off centre would fail on
    // one of them.
    const auto expectIcon = [this] {
        Draw();
        for (const int side : {-1, 1}) {
            EXPECT_THAT(At(0, side * 90), IsColor(kRed));
            EXPECT_THAT(At(side * 116, 0), IsColor(kWhite));
            EXPECT_THAT(At(0, side * 140), IsColor(kBlack));
        }
    };
    expectIcon();
    auto& atlas = PerRun<GlyphAtlas>();
    const Vector2Int size = atlas.GetTexture().Size();
    // Looks up one character after another until the texture changes its size. The second check
    // then shows that the text, made for the smaller atlas, still finds its icon.
    for (char32_t character = U'!'; atlas.GetTexture().Size() == size; ++character) atlas.Find(character);
    expectIcon();
}

TEST_F(UiDrawingTest, TheNewLettersOfATextAreAddedAheadOneTextForEachDrawnFrameThatHasAny) {
    Graphics::DrawFrame();
    SceneObject& canvas = Make(R"({Canvas: {}, CanvasGroup: {alpha: 0}, children: [{Text: {text: "ab"}}]})");
    // "ba" brings no letter that "ab" lacks, so it must not use up a drawn frame.
    for (const char* text : {"ba", "cd"}) Make(fmt::format("Text: {{text: {}}}", text), &canvas);
    Make("Text: {text: ef}", &canvas).Destroy();
    RunFrames(1);
    auto& atlas = PerRun<GlyphAtlas>();
    Graphics::DrawFrame();
    Graphics::DrawFrame();
    // Add tells whether a letter was new. Two drawn frames have sufficed for "ab" and "cd".
    EXPECT_FALSE(atlas.Add(U"abcd"));
    Graphics::DrawFrame();
    // The text "ef" was destroyed before its turn, so its letters never went in.
    EXPECT_TRUE(atlas.Add(U"e"));
}

TEST_F(UiDrawingTest, AWorldCanvasIsSeenThroughTheCamera) {
    // The size is half the height seen, so 1920 world units fill the screen and one matches a
    // canvas unit; the circle at x = 200 shows up at At(200, 0).
    Make(R"(Camera: {backgroundColor: "#000000", orthographic: true, orthographicSize: 960})");
    Make("{at: [200, 0, 10], Canvas: {space: World}, RectTransform: {size: 100}, Image: {shape: Circle}}");
    Draw();
    EXPECT_THAT(At(200, 0), IsColor(kWhite));
    EXPECT_THAT(At(0, 0), IsColor(kBlack));
}

/// Counts how often a camera asks it for its part of the world.
class CountedRenderer final : public Renderer {
public:
    // Adds nothing to the list, so the world leaves no pixels and only the count tells whether it
    // was asked.
    void OnDraw(DrawList& /*list*/, const View& /*view*/) override { ++draws; }

    int draws = 0;
};

TEST_F(UiDrawingTest, TheWorldIsDrawnOnlyWhereNoOpaqueScreenHidesAllOfIt) {
    Make(R"(Camera: {backgroundColor: "#000000"})");
    auto& world = SceneObject::Create("World").AddComponent<CountedRenderer>();
    // The flag says whether the world must still be drawn. An image reaching past the screen hides
    // it; a gap at one edge, some transparency, rounded corners or a rotation does not.
    const std::pair<std::string_view, bool> screens[] = {
        {"{RectTransform: {anchor: stretch}, Image: {color: [1, 0, 0]}}", false},
        {"{RectTransform: {anchor: stretch, margin: [0, 0, 0, -200]}, Image: {color: [1, 0, 0]}}", false},
        {"{RectTransform: {anchor: stretch, margin: [0, 0, 0, 20]}, Image: {color: [1, 0, 0]}}", true},
        {"{RectTransform: {anchor: stretch}, Image: {color: [1, 0, 0, 0.9]}}", true},
        {"{RectTransform: {anchor: stretch}, Image: {color: [1, 0, 0], radius: 40}}", true},
        {"{RectTransform: {anchor: stretch}, rotate: [0, 0, 10], Image: {color: [1, 0, 0]}}", true},
        {"{RectTransform: {anchor: stretch}, CanvasGroup: {alpha: 0.5}, Image: {color: [1, 0, 0]}}", true},
    };
    for (const auto& [screen, showsWorld] : screens) {
        // The screen under test goes between a green and a blue image. Doubled braces are literal
        // ones for fmt, and the lone pair takes the screen.
        SceneObject& canvas = Make(fmt::format(R"({{Canvas: {{}}, children: [
  {{RectTransform: {{size: 300}}, Image: {{color: [0, 1, 0]}}}},
  {},
  {{RectTransform: {{position: [0, 400], size: 300}}, Image: {{color: [0, 0, 1]}}}}]}})",
                                               screen));
        world.draws = 0;
        Draw();
        EXPECT_EQ(world.draws > 0, showsWorld) << screen;
        if (!showsWorld) {
            // The red screen covers the green image before it, while the blue one after it stays
            // on top.
            EXPECT_THAT(At(0, 0), IsColor({1, 0, 0})) << screen;
            EXPECT_THAT(At(0, 400), IsColor({0, 0, 1})) << screen;
        }
        canvas.Destroy();
        // Lets the destroyed canvas go before the next round, where it could otherwise still hide
        // the world.
        RunFrames(1);
    }
}

}  // namespace
}  // namespace Engine
