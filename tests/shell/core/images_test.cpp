/*
 * Checks the camera's picture effects by the colours of single pixels, and the image helpers by
 * the sizes and pixels of what they return. The effect tests film one white square on black, set
 * an effect's values and take a screenshot, so a pixel just inside or outside the square's edge
 * tells what the effect did. The image helpers differ by where the pixels are: in memory they can
 * be read directly, while compressed textures and render textures need the graphics device or are
 * refused.
 */
#include <fmt/core.h>

#include "engine/render/compressed_texture.h"
#include "engine/render/render_texture.h"
#include "shell/core/effects/deform.h"
#include "shell/core/effects/directional_blur.h"
#include "shell/core/effects/dissolve.h"
#include "shell/core/images/image_extensions.h"
#include "shell/core/register_types.h"
#include "support/drawing_test.h"

namespace Dravix::Shell {
namespace {

using namespace Engine;
using namespace ImageExtensions;
using testing::ElementsAre;
using Testing::IsColor;

constexpr Color kRed{1, 0, 0};

/// One row of pixels.
std::shared_ptr<BitmapTexture> Strip(std::initializer_list<Color> colors) {
    Bitmap pixels({colors.size(), 1});
    for (int x = 0; const Color color : colors) pixels.SetPixel(x++, 0, color);
    return std::make_shared<BitmapTexture>(pixels);
}

/// The camera sees black, with a white square of 192 pixels in the middle: from x = 174 to 366 in row 480.
class ImageEffectTest : public Testing::DrawingTest {
protected:
    void Configure() override { RegisterCoreTypes(); }

    // The camera stands straight in front of the square, so its place can matter to an effect
    // without moving the square in the picture.
    SceneObject& Film(std::string_view effects) {
        Make("{at: [3, 4, 0], SpriteRenderer: {size: 2}}");
        return Make(fmt::format("{{at: [3, 4, -10], Camera: {{orthographic: true, backgroundColor: [0, 0, 0]}}, {}}}",
                                effects));
    }

    static Color Seen(int x) { return Graphics::Screenshot().Pixel(x, 480); }
};

TEST_F(ImageEffectTest, DissolveEatsThePictureWhereTheMaskIsDarkest) {
    auto& dissolve =
        *Film("Dissolve: {Gradient: 0.1, DissolveColor: [1, 0, 0], PerspectiveFactor: 0.5}").GetComponent<Dissolve>();
    // The offset is the camera's place (3, 4) times 0.5. Of the 1.5 across, the whole width
    // changes nothing and the half puts the black part over the right of the picture, so 340 goes
    // before 200.
    dissolve.DissolveMask = Strip({kBlack, kWhite});  // The camera's place shifts it by half its width.
    EXPECT_THAT(Seen(340), IsColor(kWhite));
    EXPECT_EQ(dissolve.material->vectors["_Offset"], Vector4(1.5f, 2, 0, 0));
    dissolve.Progress = 0.5f;
    EXPECT_THAT(Seen(340), IsColor(kRed));
    EXPECT_THAT(Seen(200), IsColor(kWhite));
    dissolve.Progress = 1;
    EXPECT_THAT(Seen(200), IsColor(kRed));
}

TEST_F(ImageEffectTest, DeformPushesThePictureAndFeedsTheNextEffect) {
    SceneObject& camera = Film("Deform: {Force: 0.1}, Dissolve: {enabled: false, Progress: 0.75}");
    auto& deform = *camera.GetComponent<Deform>();
    // Red at 1 pushes sideways, and green at 0.5 leaves the height alone.
    deform.Mask = Strip({{1, 0.5f, 0}});
    EXPECT_THAT(Seen(400), IsColor(kBlack));
    deform.Progress = 1;
    // White at 400 takes a push of more than 34 pixels, from inside the edge at 366, and black at
    // 200 one of more than 26. A tenth of the 540 pixel width is 54, enough for both.
    EXPECT_THAT(Seen(400), IsColor(kWhite));
    EXPECT_THAT(Seen(200), IsColor(kBlack));
    camera.GetComponent<Dissolve>()->SetEnabled(true);
    // Without Deform this pixel is black, so the grey shows that Dissolve worked on Deform's
    // result.
    EXPECT_THAT(Seen(400), IsColor({0.5f, 0.5f, 0.5f}));
}

TEST_F(ImageEffectTest, ShockWaveBendsThePictureOnlyAlongItsRing) {
    Film("ShockWave: {Origin: [0.5, 0.625], Progress: 0.17, WaveWidth: 0.05, Force: 0.03}");
    // All three pixels lie 10 outside the square's right edge, in rows the square spans. The one
    // in row 480 is sqrt(106^2 + 120^2) = 160 from the origin, close to 0.17 * 960 = 163. The
    // other two lie well inside and well outside the ring.
    const Bitmap picture = Graphics::Screenshot();
    EXPECT_THAT(picture.Pixel(376, 480), IsColor(kWhite));
    EXPECT_THAT(picture.Pixel(376, 560), IsColor(kBlack));
    EXPECT_THAT(picture.Pixel(376, 390), IsColor(kBlack));
}

TEST_F(ImageEffectTest, DirectionalBlurEasesIntoASmearAwayFromItsCentre) {
    auto& blur = *Film("DirectionalBlur: {smoothTime: 0.1, Progress: 1, blurStrength: 0.5, ScreenSpaceCenter: 0.5}")
                      .GetComponent<DirectionalBlur>();
    EXPECT_EQ(blur.material->floats["_ScreenDensity"], 458);
    RunFrames();
    // 19 pixels outside the edge, and still black, because the blur has only begun to ease in.
    EXPECT_THAT(Seen(385), IsColor(kBlack));
    for (int frame = 0; frame < 20; ++frame) Graphics::DrawFrame();
    // It settles at the density times the strength, 458 * 0.5 = 229.
    EXPECT_NEAR(blur.material->floats["_Progress"], 229, 3);
    EXPECT_THAT(Seen(385), IsColor({0.65f, 0.65f, 0.65f}, 0.1f));
}

TEST_F(ImageEffectTest, ABlurWithNoShaderSwitchesItselfOff) {
    EXPECT_FALSE(Film("DirectionalBlur: {shader: missing}").GetComponent<DirectionalBlur>()->Enabled());
    EXPECT_THAT(TakeErrors(), ElementsAre("Shader not supported"));
    // The picture still gets through once the effect is off.
    EXPECT_THAT(Seen(270), IsColor(kWhite));
}

using ImageExtensionsTest = Testing::DrawingTest;

TEST_F(ImageExtensionsTest, RescaleFitsOrCoversTheBox) {
    const auto wide = [] { return Sprite(std::make_shared<BitmapTexture>(Bitmap({200, 100}))); };
    // Fitting takes the smaller of the scales 100 / 200 and 100 / 100, which gives 100 x 50.
    const auto fitted = Rescale(wide(), 100, 100, RESCALE_MODE::FIT);
    EXPECT_EQ(fitted->texture->Size(), Vector2Int(100, 50));
    EXPECT_EQ(fitted->TextureRect().max, Vector2(100, 50));
    // Covering takes the larger, 1, so the texture stays 200 wide and the sprite's rectangle cuts
    // it to the box.
    const auto covering = Rescale(wide(), 100, 100, RESCALE_MODE::COVER);
    EXPECT_EQ(covering->texture->Size(), Vector2Int(200, 100));
    EXPECT_EQ(covering->TextureRect().max, Vector2(100, 100));
    EXPECT_THAT(Rescale(*Strip({kRed}), 4, 9, RESCALE_MODE::FIT).Pixels()->Pixel(3, 3), IsColor(kRed));
}

TEST_F(ImageExtensionsTest, TexturesGoToBytesAndBack) {
    const auto texture = Strip({kRed, kClear, kWhite});
    EXPECT_EQ(*LoadTexture(GetBytes(*texture))->Pixels(), *texture->Pixels());
    EXPECT_EQ(LoadTexture(std::nullopt), nullptr);
    // Bytes that are no image give a small texture of 2 x 2, and only missing bytes give null.
    EXPECT_EQ(LoadTexture(std::vector<std::uint8_t>{1, 2, 3})->Size(), Vector2Int(2, 2));
    EXPECT_THROW(GetBytes(RenderTexture()), std::runtime_error);
}

TEST_F(ImageExtensionsTest, ASpriteYieldsItsWholeTextureOnlyWhenItCoversIt) {
    const auto texture = std::make_shared<BitmapTexture>(Bitmap({2, 2}));
    texture->EditPixels().SetPixel(1, 1, kRed);
    Sprite sprite(texture);
    // The same texture, not a copy, so a change to the result would change the sprite's picture
    // too.
    EXPECT_EQ(GetSpecificTexture(&sprite, false), texture);
    // Now only row 1, which holds a clear pixel and the red one, and the result is a new texture
    // of 2 x 1.
    sprite.rect = Rect{{0, 1}, {2, 2}};
    EXPECT_EQ(*GetSpecificTexture(&sprite, false)->Pixels(), *Strip({kClear, kRed})->Pixels());
    sprite.texture = std::make_shared<RenderTexture>();
    EXPECT_EQ(GetSpecificTexture(&sprite, true), nullptr);
    EXPECT_EQ(GetSpecificTexture(nullptr, true), nullptr);
}

TEST_F(ImageExtensionsTest, WhatOnlyTheDeviceCanReadIsCopiedThroughIt) {
    // One block: its left half is red and its right half green.
    const auto atlas =
        std::make_shared<CompressedTexture>(Vector2Int(4, 4), std::vector<std::uint8_t>{0xf0, 0x0f, 0, 0, 0, 0, 0, 0});
    atlas->name = "atlas";
    // The right half only, so its first pixel is green, while the full texture's first pixel is
    // red. That tells the two helpers below apart.
    const Sprite sprite(atlas, Rect{{2, 0}, {4, 4}});
    EXPECT_EQ(GetSpecificTexture(&sprite, false), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("Sprite's texture 'atlas' is compressed!"));
    EXPECT_THAT(GetSpecificTexture(&sprite, true)->Pixels()->Pixel(0, 0), IsColor({0, 1, 0}));
    EXPECT_THAT(DecompressFullTexture2D(&sprite)->Pixels()->Pixel(0, 0), IsColor(kRed));

    const RenderTexture target({8, 8});
    Graphics::Blit(*atlas, target.Target());
    EXPECT_THAT(GetTexture2D(&target)->Pixels()->Pixel(7, 7), IsColor({0, 1, 0}));
}

TEST_F(ImageExtensionsTest, ColorizeTintsAndKeepsAlpha) {
    // The colours are multiplied, 0.6 * 1 and 1 * 0, but the alpha stays 0.8 whatever the tint's
    // own alpha is.
    EXPECT_THAT(Colorize(Strip({{0.6f, 1, 1, 0.8f}}), {1, 0, 0, 0.5f})->Pixels()->Pixel(0, 0),
                IsColor({0.6f, 0, 0, 0.8f}));
    const auto unreadable = std::make_shared<RenderTexture>();
    // What cannot be read comes back as it was, with one error logged.
    EXPECT_EQ(Colorize(unreadable, kRed), unreadable);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace Dravix::Shell
