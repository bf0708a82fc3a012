/*
 * Builds small scenes from YAML, draws them and compares single pixels with colours worked out by
 * hand. A test first places a camera, whose projection then turns world points into pixels, and
 * each screenshot draws the scene as it stands, so changes between two screenshots show without
 * stepping frames. Further tests cover textures, pictures taken of models and the work spread over
 * drawn frames. The last ones run without graphics, on projection and on bitmaps alone.
 */
#include <fmt/core.h>

#include "engine/content/resources.h"
#include "engine/core/app.h"
#include "engine/render/bitmap_texture.h"
#include "engine/render/camera.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_texture.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "support/drawing_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::IsColor;

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

/// Covers a rectangle of the screen with one colour.
class Panel final : public Renderer {
public:
    void OnDrawOverlay(DrawList& list) override { list.AddRect(area, kWholeTexture, style); }

    // Must stay declared before `style`, whose initializer reads this pointer: members are
    // initialized in the order of declaration.
    std::shared_ptr<Material> material = Material::Transparent();
    Rect area{{0, 0}, {100, 100}};
    DrawStyle style{.material = material.get()};
};

class RenderTest : public Testing::DrawingTest {
protected:
    void LookForward() { Look("{at: [0, 0, -10], Camera: {backgroundColor: [0, 0, 1]}}"); }
    void LookDown() { Look("{at: [0, 20, 0], rotate: [90, 0, 0], Camera: {backgroundColor: [0, 0, 1]}}"); }
    // Has to run before `At` or `Seen`, which use the camera without checking it for null.
    void Look(std::string_view yaml) { camera = Make(yaml).GetComponent<Camera>(); }

    /// An unlit square of side 2, facing the camera of `LookForward`.
    SceneObject& Square(std::string_view at, std::string_view material) {
        // Doubled braces are literal ones for fmt. The material text lands behind `shader: unlit`
        // in the same YAML map, so it may hold several entries.
        return Make(
            fmt::format("{{at: {}, MeshRenderer: {{mesh: {{Quad: {{size: 2}}}}, materials: [{{shader: unlit, {}}}]}}}}",
                        at, material));
    }

    // Takes a picture already drawn, so that several points can be compared within one drawing.
    // The point must be on the screen; its pixel is found by cutting off the fraction.
    Color At(const Bitmap& picture, Vector3 world) const {
        const Vector2Int pixel(camera->WorldToScreenPoint(world));
        return picture.Pixel(pixel.x, pixel.y);
    }
    // Draws the whole scene anew at each call, and so sees every change made just before.
    Color Seen(Vector3 world) const { return At(Graphics::Screenshot(), world); }

    Camera* camera = nullptr;
};

TEST_F(RenderTest, NearerThingsHideFartherOnesAndBacksAreNotDrawn) {
    LookForward();
    SceneObject& near = Square("[1, 2, 0]", "color: [1, 0, 0]");
    Square("[1, 2, 1]", "color: [0, 1, 0]");
    EXPECT_THAT(Seen({1, 2, 0}), IsColor(kRed));
    EXPECT_THAT(Seen({-1, 2, 0}), IsColor(kBlue));
    // Mirroring turns the winding of the triangles around, which would make the front count as a
    // back if the renderer did not allow for it.
    near.GetTransform().SetLocalScale({-1, 1, 1});
    EXPECT_THAT(Seen({1, 2, 0}), IsColor(kRed)) << "A mirrored object keeps its front";
    // Now the back faces the camera and is left out, so the farther square shows through.
    near.GetTransform().SetLocalEulerAngles({0, 180, 0});
    EXPECT_THAT(Seen({1, 2, 0}), IsColor(kGreen));
}

TEST_F(RenderTest, WhatIsSwitchedOffOrOutsideTheCullingMaskIsNotDrawn) {
    LookForward();
    SceneObject& square = Square("0", "color: [1, 0, 0]");
    square.GetComponent<MeshRenderer>()->SetEnabled(false);
    EXPECT_THAT(Seen({}), IsColor(kBlue));
    square.GetComponent<MeshRenderer>()->SetEnabled(true);
    // Only layer 3 is left in the mask, and the square is not on it until its index is set below.
    camera->cullingMask.bits = 1 << 3;
    EXPECT_THAT(Seen({}), IsColor(kBlue));
    square.layer.index = 3;
    EXPECT_THAT(Seen({}), IsColor(kRed));
}

TEST_F(RenderTest, TransparentThingsBlendFromFarToNear) {
    LookForward();
    // Made before the farther one, so that drawing in the order of creation would give a wrong
    // blend.
    Square("[0, 0, 0]", "use: materials/transparent, color: [1, 0, 0, 0.5]");
    Square("[0, 0, 1]", "use: materials/transparent, color: [0, 1, 0, 0.5]");
    // From far to near over blue: green gives (0, 0.5, 0.5), then red (0.5, 0.25, 0.25). The other
    // way round it would be (0.25, 0.5, 0.25).
    EXPECT_THAT(Seen({}), IsColor({0.5f, 0.25f, 0.25f}));
    Square("[0, 0, -1]", "use: materials/additive, color: [0, 1, 0, 0.5]");
    // The additive square adds half its green to what is there, 0.25 + 0.5, and darkens nothing.
    EXPECT_THAT(Seen({}), IsColor({0.5f, 0.75f, 0.25f}));
}

TEST_F(RenderTest, ADepthMaskOpensTheGroundOntoWhatWasDrawnBeforeIt) {
    LookForward();
    Square("[0, 0, 0]", "color: [0, 1, 0]");
    // The low queue draws this farther square before the ground, so its colour is already there
    // when the mask closes the depth in front of it.
    Square("[0, 0, 1]", "color: [1, 0, 0], renderQueue: 1900");
    // Lies just in front of the ground and leaves no colour of its own, only depth, against which
    // the ground then fails. The mask is smaller than the ground: at x = 0.8 the ground is whole.
    SceneObject& mask = Make("{at: [0, 0, -0.01], MeshRenderer: {mesh: {Quad: {}}, materials: [materials/hole_mask]}}");
    EXPECT_THAT(Seen({}), IsColor(kRed));
    EXPECT_THAT(Seen({0.8f, 0, 0}), IsColor(kGreen));
    mask.SetActive(false);
    EXPECT_THAT(Seen({}), IsColor(kGreen));
}

TEST_F(RenderTest, WhatIsDrawnBehindShowsOnlyWhereSomethingNearerHidesIt) {
    LookForward();
    Square("[1, 0, 0]", "color: [1, 0, 0]");
    // Drawn after the red square, whose depth it is tested against. It spans x from -1 to 1 and
    // the red one from 0 to 2, so the three points below have both, only green and only red.
    Square("[0, 0, 1]", "color: [0, 1, 0], depthTest: Behind, depthWrite: false, renderQueue: 2500");
    EXPECT_THAT(Seen({0.5f, 0, 0}), IsColor(kGreen));
    EXPECT_THAT(Seen({-0.5f, 0, 0}), IsColor(kBlue));
    EXPECT_THAT(Seen({1.5f, 0, 0}), IsColor(kRed));
}

TEST_F(RenderTest, EdgesAreSmooth) {
    LookForward();
    Square("0", "color: [1, 0, 0]").GetTransform().SetLocalEulerAngles({0, 0, 20});
    const Bitmap picture = Graphics::Screenshot();
    int partlyCovered = 0;
    // The window holds the tilted right edge over 80 rows. A hard edge would give only full red or
    // none, and so a count of 0.
    for (int y = 440; y < 520; ++y) {
        for (int x = 270; x < 400; ++x) partlyCovered += picture.Pixel(x, y).r > 0.1f && picture.Pixel(x, y).r < 0.9f;
    }
    EXPECT_GT(partlyCovered, 40);
}

TEST_F(RenderTest, ShadowsFallOnGroundAndWaterAndStayPutWhileOtherThingsMove) {
    LookDown();
    // The light falls along +x and down at 45 degrees, so a caster at height 3 throws its shadow 3
    // units further in x: from x = -3 to x = 0.
    Make("{rotate: [45, 90, 0], Sun: {}}");
    Make("{at: [-3, 3, 0], MeshRenderer: {mesh: {Box: {size: [1, 1, 12]}}, materials: [materials/obstacles]}}");
    Make("{at: [0, -0.5, 4], MeshRenderer: {mesh: {Box: {size: [12, 1, 6]}}, materials: [{color: [1, 1, 1]}]}}");
    Make("{rotate: [90, 0, 0], MeshRenderer: {mesh: {Quad: {size: [12, 6]}}, materials: [materials/water]}}")
        .GetTransform()
        .SetPosition({0, 0, -4});
    SceneObject& ball = Make("{at: [-5, 2, -8], MeshRenderer: {mesh: {Sphere: {}}, materials: [materials/ball]}}");
    const Bitmap picture = Graphics::Screenshot();
    // In full shadow the white ground shows the light of the sky alone.
    EXPECT_THAT(At(picture, {0, 0, 4}), IsColor(AmbientLight::Current().sky));
    EXPECT_GT(At(picture, {3, 0, 4}).r, 0.94f);
    EXPECT_LT(At(picture, {0, 0, -4}).b, At(picture, {3, 0, -4}).b - 0.08f);

    // Uneven distances, so that shadows tied to the place of the casters would shift by fractions
    // of a pixel.
    ball.GetTransform().SetPosition({-5.37f, 2.11f, -8.43f});
    const Bitmap later = Graphics::Screenshot();
    // The points run from x = 0 to 1.98 and cross the shadow's edge at x = 1, where the slightest
    // shift would show.
    for (int step = 0; step < 100; ++step) {
        const Vector3 point{0.02f * static_cast<float>(step), 0, 4};
        ASSERT_THAT(At(later, point), IsColor(At(picture, point), 0.005f));
    }
}

TEST_F(RenderTest, AShadowFollowsItsCasterAndNothingElse) {
    LookDown();
    Make("{rotate: [45, 90, 0], Sun: {}}");
    SceneObject& post =
        Make("{at: [-3, 3, 0], MeshRenderer: {mesh: {Box: {size: [1, 1, 4]}}, materials: [materials/obstacles]}}");
    Make("{at: [0, -0.5, 0], MeshRenderer: {mesh: {Box: {size: [12, 1, 12]}}, materials: [{color: [1, 1, 1]}]}}");
    const Vector3 shaded{0, 0, 0};
    const Vector3 sunny{0, 0, 4};
    // Taken while the post is at z = 0: its shadow spans z from -2 to 2 and does not reach this
    // point.
    const float lit = At(Graphics::Screenshot(), sunny).r;
    const struct {
        Vector3 postAt;
        Vector3 dark;
    } cases[] = {{{-3, 3, 0}, shaded}, {{-3, 3, 4}, sunny}, {{-3, 3, 4}, sunny}, {{-3, 3, 0}, shaded}};
    for (const auto& [postAt, dark] : cases) {
        post.GetTransform().SetPosition(postAt);
        const Bitmap picture = Graphics::Screenshot();
        const Vector3 light = dark == shaded ? sunny : shaded;
        EXPECT_LT(At(picture, dark).r, lit - 0.1f) << postAt.z;
        EXPECT_NEAR(At(picture, light).r, lit, 0.01f) << postAt.z;
    }
}

TEST_F(RenderTest, SharedMaterialsAndTheAmbientLightRecolourWhatIsLit) {
    LookDown();
    Make("MeshRenderer: {mesh: {Box: {size: 4}}, materials: [materials/obstacles]}");
    // Loading gives the same material that the box uses, so the edits below reach the box without
    // touching its renderer.
    const auto material = Resources::Load<Material>("materials/obstacles");
    material->color = {1, 0.5f, 0};
    material->colors["_EmissionColor"] = {0, 0, 0.3f};
    AmbientLight::Current().sky = {0.6f, 0.8f, 1};
    // No sun is in the scene, so the top shows colour times sky plus emission: 1 * 0.6, 0.5 * 0.8
    // and 0 * 1 + 0.3.
    EXPECT_THAT(Seen({}), IsColor({0.6f, 0.4f, 0.3f}));
}

TEST_F(RenderTest, WaterIsDeepBelowTheEyeMovesAndFadesIntoTheHorizon) {
    Look("{at: [0, 20, 0], rotate: [42, 0, 0], Camera: {fieldOfView: 90}}");
    Make("use: templates/sea").GetComponentInChildren<SpriteRenderer>()->color = kRed;
    Resources::Load<Material>("materials/water")->colors["_DepthGradientDeep"] = {0, 0.5f, 0};
    const Bitmap picture = Graphics::Screenshot();
    // The bottom row looks almost straight down into the deep water, the top row at the horizon,
    // where the red sprite stands. The wide tolerance leaves room for what the water draws over
    // its depth colour.
    EXPECT_THAT(picture.Pixel(270, 0), IsColor({0, 0.5f, 0}, 0.2f));
    EXPECT_THAT(picture.Pixel(270, 959), IsColor(kRed));
    RunSeconds(1);
    EXPECT_TRUE(Graphics::Screenshot() != picture);
}

TEST_F(RenderTest, TheOverlayIsOrderedClippedAndTheSameInTheWindow) {
    LookForward();
    Panel& top = SceneObject::Create("Top").AddComponent<Panel>();
    // The upper panel is created first, so only the sorting order can put it on top.
    top.sortingOrder = 1;
    top.style.tint = kRed;
    top.style.scissor = Rect{{0, 0}, {50, 100}};
    SceneObject::Create("Bottom").AddComponent<Panel>().style.tint = kGreen;
    Square("[0, 2, 0]", "color: [1, 1, 1]");

    // Fills the window, which the loop reads back directly. The screenshot is compared with it to
    // show that both have the same rows at the bottom.
    Graphics::DrawFrame();
    for (const Bitmap& picture : {Framebuffer::Window(App::ScreenSize()).Read(), Graphics::Screenshot()}) {
        // The scissor ends at x = 50 and both panels at y = 100, and neither end is included:
        // pixel 49 is the last red one, row 99 the last with a panel.
        EXPECT_THAT(picture.Pixel(49, 99), IsColor(kRed));
        EXPECT_THAT(picture.Pixel(50, 99), IsColor(kGreen));
        EXPECT_THAT(picture.Pixel(50, 100), IsColor(kBlue));
        EXPECT_THAT(At(picture, {0, 2, 0}), IsColor(kWhite));
    }
}

TEST_F(RenderTest, AnEditedTextureShowsAtTheNextDraw) {
    BitmapTexture texture(Bitmap({3, 2}, Bitmap::Format::Alpha));
    // This first read also brings the texture into use, so the second one proves that an edit
    // replaces what was drawn before.
    EXPECT_THAT(Graphics::ReadPixels(texture).Pixel(2, 1), IsColor({1, 1, 1, 0}));
    texture.EditPixels().SetPixel(2, 1, {0, 0, 0, 0.5f});
    // An alpha bitmap keeps no colour: the black that was set is dropped and reads back as white.
    EXPECT_THAT(Graphics::ReadPixels(texture).Pixel(2, 1), IsColor({1, 1, 1, 0.5f}));
}

TEST_F(RenderTest, ACameraDrawsIntoItsTargetTexture) {
    Look("Camera: {orthographic: true, orthographicSize: 2, backgroundColor: [0, 0, 0, 0], targetTexture: {size: 64}}");
    Square("[1, 1, 5]", "color: [1, 0, 0]");
    // A camera with a target texture is not the main one, so it has to be told to render.
    EXPECT_EQ(Camera::Main(), nullptr);
    camera->Render();
    const Bitmap picture = Graphics::ReadPixels(*camera->targetTexture);
    // Four units on 64 pixels make 16 pixels a unit. The square covers 0 to 2 on both axes, so its
    // corner is at pixel 32, and 31 still has the clear background.
    EXPECT_THAT(picture.Pixel(32, 32), IsColor(kRed));
    EXPECT_THAT(picture.Pixel(31, 31), IsColor(kClear));
}

TEST_F(RenderTest, AModelFillsItsPictureWithNoDarkFringeAlsoInTheMiddleOfAFrame) {
    LookForward();
    WriteContent("model.yaml",
                 "{at: [5, 1, 0], MeshRenderer: {mesh: {Sphere: {}}, materials: [{shader: unlit, color: [1, 0, 0]}]}}");
    ModelTexture texture;
    texture.model = Template<>("model");
    SceneObject::Create("Cell").AddComponent<Panel>().style.texture = &texture;
    // The panel is the first to need the model's picture, so that picture is taken while the
    // screen is being drawn, and the screen must still come out whole.
    const Bitmap screen = Graphics::Screenshot();
    // So near the panel's left edge, red means that the sphere fills the picture in spite of the
    // model's own position. The corner at (5, 5) lies outside the sphere and lets the background
    // through.
    EXPECT_THAT(screen.Pixel(5, 50), IsColor(kRed));
    EXPECT_THAT(screen.Pixel(5, 5), IsColor(kBlue));

    const Bitmap picture = Graphics::ReadPixels(texture);
    // The diagonal starts and ends outside the sphere. Even there the colour must be red, or
    // filtering at the edge would mix in a dark one.
    for (int i = 0; i < texture.size; ++i) ASSERT_GT(picture.Pixel(i, i).r, 0.98f);
}

TEST_F(RenderTest, AModelsPictureHasSmoothEdges) {
    LookForward();
    WriteContent("model.yaml", "MeshRenderer: {mesh: {Sphere: {}}, materials: [{shader: unlit, color: [1, 0, 0]}]}");
    ModelTexture texture;
    texture.model = Template<>("model");
    const Bitmap picture = Graphics::ReadPixels(texture);
    int partlyCovered = 0;
    for (int x = 0; x < texture.size; ++x) {
        // A third of the way up, the row crosses the outline at a slant on both sides.
        const float alpha = picture.Pixel(x, texture.size / 3).a;
        if (alpha > 0.1f && alpha < 0.9f) ++partlyCovered;
    }
    EXPECT_EQ(partlyCovered, 2);  // One at each side of the row.
}

TEST_F(RenderTest, LoadedModelsHaveTheirPicturesTakenOneForEachDrawnFrameInTheOrderOfLoading) {
    LookForward();
    WriteContent("resources/paint.yaml", "Material: {shader: unlit, color: [0, 0, 1]}");
    WriteContent("model.yaml", "MeshRenderer: {mesh: {Sphere: {}}, materials: [paint]}");
    for (const std::string_view name : {"first", "second", "third"}) {
        WriteContent(fmt::format("resources/{}.yaml", name), "ModelTexture: {model: model, size: 16}");
    }
    std::vector<std::shared_ptr<Texture>> pictures;
    for (const char* name : {"first", "second", "third"}) pictures.push_back(Resources::Load<Texture>(name));
    const auto middle = [](const std::shared_ptr<Texture>& picture) {
        return Graphics::ReadPixels(*picture).Pixel(8, 8);
    };

    Graphics::DrawFrame();  // The first frame takes none.
    // The paint changes before each frame, so the colour of a picture tells in which frame it was
    // taken. A picture taken in the first frame would be blue.
    Resources::Load<Material>("paint")->color = kRed;
    Graphics::DrawFrame();
    Resources::Load<Material>("paint")->color = kGreen;
    Graphics::DrawFrame();
    Resources::Load<Material>("paint")->color = kBlue;
    // The paint is blue by now, so red also shows that a picture once taken is not taken again.
    EXPECT_THAT(middle(pictures[0]), IsColor(kRed));
    EXPECT_THAT(middle(pictures[1]), IsColor(kGreen));
    // No frame has reached the third one yet, so reading it takes it now, with the paint as it is
    // at this moment.
    EXPECT_THAT(middle(pictures[2]), IsColor(kBlue));  // Drawn before its turn came.
}

TEST_F(RenderTest, ALoadedEffectsMaterialIsMadeReadyInADrawnFrameOfItsOwnUnlessThereIsNothingToDo) {
    LookForward();
    // Gets the first frame, which takes no pictures, out of the way, so that the loop counts only
    // the frames it draws.
    Graphics::DrawFrame();
    WriteContent("resources/paint.yaml", "Material: {shader: unlit, color: [1, 0, 0]}");
    WriteContent("model.yaml", "MeshRenderer: {mesh: {Sphere: {}}, materials: [paint]}");
    const struct {
        bool gone;
        bool takesAFrame;
    } cases[] = {{.gone = false, .takesAFrame = true},
                 {.gone = true, .takesAFrame = false},
                 {.gone = false, .takesAFrame = false}};  // The last is like the first, which has made it ready.
    for (int number = 0; const auto& [gone, takesAFrame] : cases) {
        SCOPED_TRACE(number);
        // A new name each time, because a picture that was loaded before would already be taken.
        const std::string name = fmt::format("picture{}", number++);
        WriteContent(fmt::format("resources/{}.yaml", name), "ModelTexture: {model: model, size: 16}");
        Resources::Load<Material>("paint")->color = kRed;
        SceneObject& effect = Make("ParticleSystem: {material: {shader: particle, blending: Additive}}");
        const std::shared_ptr<Texture> picture = Resources::Load<Texture>(name);
        if (gone) {
            effect.Destroy();
            // Lets the destruction take effect, so that no material is waiting when the next frame
            // is drawn.
            RunFrames(1);
        }
        Graphics::DrawFrame();
        Resources::Load<Material>("paint")->color = kGreen;
        Graphics::DrawFrame();
        // Red means that the first of the two frames took the picture. Green means that this frame
        // went to the effect's material and the picture had to wait.
        EXPECT_THAT(Graphics::ReadPixels(*picture).Pixel(8, 8), IsColor(takesAFrame ? kGreen : kRed));
        EXPECT_THAT(Graphics::Screenshot().Pixel(0, 0), IsColor(kBlue));
    }
}

TEST_F(RenderTest, AModelsPictureKeepsItsColoursWhenShownMuchSmaller) {
    LookForward();
    WriteContent("model.yaml", "MeshRenderer: {mesh: {Sphere: {}}, materials: [{shader: unlit, color: [1, 0, 0]}]}");
    ModelTexture texture;
    texture.model = Template<>("model");
    texture.size = 200;  // Not a power of two: the smaller pictures round down, to 1 x 1.
    for (const float side : {100.0f, 25.0f, 6.0f, 1.0f}) {
        Panel& cell = SceneObject::Create("Cell").AddComponent<Panel>();
        cell.style.texture = &texture;
        cell.area = {{0, 0}, {side, side}};
        const Color middle = Graphics::Screenshot().Pixel(static_cast<int>(side / 2), static_cast<int>(side / 2));
        // At 1 x 1 the pixel is the average of the whole picture, of which a disc covers about
        // 0.79. Red is then near 0.79 and blue near 0.21, and the limits leave room around that.
        EXPECT_GT(middle.r, 0.6f) << side;
        EXPECT_LT(middle.b, 0.4f) << side;
        // The cells share a corner and shrink, so an earlier one left in place could cover the
        // pixel of the next.
        cell.Owner().Destroy();
        RunFrames(1);
    }
}

TEST_F(RenderTest, ABrokenShaderIsReportedOnceAndTheRestIsDrawn) {
    LookForward();
    WriteContent("shaders/broken.glsl", "void main() { nonsense; }");
    Make("MeshRenderer: {mesh: {Quad: {}}, materials: [{shader: broken}]}");
    Square("[0, 0, 1]", "color: [1, 0, 0]");
    // The broken square stands in front of the red one, but is left out and hides nothing.
    EXPECT_THAT(Seen({}), IsColor(kRed));
    EXPECT_FALSE(Graphics::IsShaderSupported("broken"));
    // Exactly one error, although the shader was needed for the drawing and asked about again
    // afterwards.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nonsense")));
    // A shader with no file at all already fails when the object is made, not at the first draw.
    EXPECT_ANY_THROW(Make("MeshRenderer: {materials: [{shader: missing}]}"));
}

using NoGraphicsTest = Testing::EngineTest;

TEST_F(NoGraphicsTest, CamerasWorkButNothingIsDrawn) {
    // Must pass quietly, while the screenshot below throws, since it would have no picture to
    // return.
    Make("Camera: {targetTexture: {size: 64}}").GetComponent<Camera>()->Render();
    EXPECT_FALSE(Graphics::IsAvailable());
    EXPECT_THROW(Graphics::Screenshot(), std::runtime_error);
}

TEST_F(NoGraphicsTest, WhatFitsTheDesignedScreenFitsEveryScreen) {
    Camera& camera = *Make("{at: [1, 9, -4], rotate: [40, 20, 0], Camera: {}}").GetComponent<Camera>();
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        for (const Vector3& world : {Vector3(-5, 0, 6), Vector3(8, 2, 14)}) {
            runtime->SetScreenSize({540, 960});
            const Vector3 designed = camera.WorldToScreenPoint(world);
            for (const Vector2Int& size : {Vector2Int(540, 1260), Vector2Int(720, 960)}) {
                runtime->SetScreenSize(size);
                // The picture keeps its scale and the extra room is split evenly: 300 more rows
                // move a point up by 150, and 180 more columns move it right by 90. The third
                // coordinate must not change at all.
                const Vector3 centred = designed + Vector3(Vector2(size - Vector2Int(540, 960)) / 2.0f, 0);
                EXPECT_LT(glm::distance(camera.WorldToScreenPoint(world), centred), 0.01f);
            }
        }
    }
}

TEST(BitmapTest, SurvivesPngCodingAndRefusesWhatIsNoPicture) {
    Bitmap picture({3, 2});
    picture.SetPixel(2, 1, {1, 0.5f, 0.25f, 0.5f});
    std::vector<std::uint8_t> file = picture.EncodePng();
    EXPECT_EQ(Bitmap::Decode(file), picture);
    // Half a file still begins like a PNG, so the decoder has to notice the missing end instead of
    // returning part of a picture.
    file.resize(file.size() / 2);
    EXPECT_EQ(Bitmap::Decode(file), std::nullopt);
    EXPECT_EQ(Bitmap::Decode({}), std::nullopt);
    // The rectangle reaches past the width of 3, which is refused rather than cut to fit.
    EXPECT_THROW(picture.Cropped({{1, 0}, {4, 1}}), std::out_of_range);
}

}  // namespace
}  // namespace Engine
