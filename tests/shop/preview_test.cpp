/*
 * Exercises the drawing of 3D objects into render textures that UI images show. The fixture
 * prepares a red box template, a blue screen camera and a controller; a test then asks a
 * controller for a renderer by id or by template, usually attaches it to an image, runs frames and
 * reads screenshot pixels or the renderer's state. Drawing, and the clean-up after a display is
 * removed, happen while frames run, so an expectation placed before RunFrames still sees the
 * earlier state.
 */
#include "engine/content/content_node.h"
#include "engine/content/value_reader.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "shop/items/item_variants.h"
#include "shop/register_types.h"
#include "shop/views/shop_renderer_controller.h"
#include "support/drawing_test.h"

namespace Dravix::Shop {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::IsColor;

class PreviewTest : public Testing::DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        WriteContent("red.yaml",
                     "MeshRenderer: {mesh: {Box: {size: 2}}, materials: [{shader: unlit, color: [1, 0, 0]}]}");
        // Blue is neither the red of the box nor the green of the stand, so a single pixel tells
        // which of the three is seen there.
        Make("Camera: {backgroundColor: [0, 0, 1]}");
        controller = &Renderer3DController::GetOrCreate3DRenderer("Previews", true, false, false);
    }

    /// A green stand with a place on its top for an item.
    void WriteStand() {
        // Must come before the stand is instantiated, because its YAML names Shop3DItemContainer.
        // SetUp does not register the shop's types, so a test that skips WriteStand runs without
        // them.
        Shop::RegisterTypes();
        WriteContent("stand.yaml", R"(
MeshRenderer: {mesh: {Box: {size: 2}}, materials: [{shader: unlit, color: [0, 1, 0]}]}
Shop3DItemContainer: {holder: Top}
children: [{name: Top, at: [0, 2, 0]}])");
    }

    // Each call builds a new canvas, so two calls give two independent displays. Make returns the
    // canvas object, hence the search among its children.
    RawImage& MakeImage() {
        return *Make("{Canvas: , children: [{RectTransform: {size: 800}, RawImage: }]}")
                    .GetComponentInChildren<RawImage>();
    }

    // Constructed with the fixture, before SetUp writes red.yaml, so it can be instantiated only
    // once SetUp has run.
    const Template<> red{"red"};
    // Found by name in SetUp; asking again with the same name and flags yields this same
    // controller.
    Ref<Renderer3DController> controller;
};

TEST_F(PreviewTest, DrawsAnObjectIntoAnImageOnATransparentGround) {
    controller->StartRendering("box", red, Vector2(128), MakeImage());
    RunFrames();
    const Bitmap screen = Graphics::Screenshot();
    EXPECT_THAT(screen.Pixel(270, 480), IsColor({1, 0, 0, 1}));
    // Beside the box the texture is transparent, so the camera's blue comes through.
    EXPECT_THAT(screen.Pixel(90, 480), IsColor({0, 0, 1, 1}));
}

TEST_F(PreviewTest, DrawsA3DItemOnItsContainerAndDestroysThemTogether) {
    WriteStand();
    const ShopItem3D item("cube", "Cube", red, {0, 0, -10});
    auto& previews = ShopRendererController::GetOrCreateRenderer("Items", true, true, false);
    const auto renderer =
        previews.GetOrCreateRendererFor(item.id, {item.templateObject, Template<Shop3DItemContainer>("stand")},
                                        Vector2(128), {}, std::make_shared<CameraSettings>(item.cameraSettings));
    RawImage& image = MakeImage();
    previews.StartRendering(item.id, image);
    RunFrames();
    const Bitmap screen = Graphics::Screenshot();
    // The holder sits 2 units up, so the stand's green fills the middle and the item's red appears
    // 100 pixels higher. Rows of the bitmap therefore count upwards.
    EXPECT_THAT(screen.Pixel(270, 480), IsColor({0, 1, 0, 1}));
    EXPECT_THAT(screen.Pixel(270, 580), IsColor({1, 0, 0, 1}));

    previews.StopRendering(item.id, image);
    RunFrames();
    // The local handle keeps the renderer readable after its objects are gone.
    EXPECT_FALSE(renderer->container || renderer->object3D);
}

/// Fails wherever its object is asked for.
struct BrokenRenderer final : RenderObjectData {
    using RenderObjectData::RenderObjectData;
    Ref<SceneObject> rootObject() const override { throw std::runtime_error("no object"); }
};

TEST_F(PreviewTest, AContainerAloneIsDrawnAndTurnedAndAFailingRendererCostsTheOthersNothing) {
    WriteStand();
    auto& previews = ShopRendererController::GetOrCreateRenderer("Items", true, false, false);
    previews.forceObjectRotationOnEverySnap = true;
    const auto settings = std::make_shared<CameraSettings>();
    settings->Item3DRotation = {0, 45, 0};
    // SubCreateRendererFor fills a renderer supplied by the caller and accepts a subject with no
    // item template, for which GetOrCreateRendererFor would return null.
    const auto stand = previews.SubCreateRendererFor(std::make_shared<ShopSpecificRenderItem>("a", previews),
                                                     {{}, Template<Shop3DItemContainer>("stand")}, settings);
    RawImage& image = MakeImage();
    previews.StartRendering("a", image);
    // Both its id and its turn of being added put the failing renderer between "a" and "c", so a
    // working renderer stands on either side of it.
    const auto broken = std::make_shared<BrokenRenderer>("b", previews);
    previews.AddRenderer(broken);
    // No image is attached to this renderer, so it is enabled and given its texture by hand.
    broken->enabled = true;
    broken->CreateRenderTextureIfNeeded(Vector2(8));
    const auto box = previews.GetOrCreateRendererFor("c", red, Vector2(64));

    Transform& turned = stand->container->Owner().GetTransform();
    // The settings ask for 45 degrees. Starting from 90 shows that the frame applies them again,
    // as the forced rotation demands.
    turned.SetEulerAngles({0, 90, 0});
    RunFrames();
    EXPECT_THAT(Graphics::Screenshot().Pixel(270, 480), IsColor({0, 1, 0, 1}));
    EXPECT_NEAR(turned.EulerAngles().y, 45, 1e-3);
    EXPECT_TRUE(box->alreadyRendered);
    // Taking the lines also empties the list, without which TearDown would fail the test.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no object")));
}

TEST_F(PreviewTest, ObjectsLineUpAndTexturesOnlyGrow) {
    RawImage& image = MakeImage();
    // The longer side is rounded up to a power of two: 300 by 120 needs 512. A later request for
    // 200 would fit in 256 but leaves 512 alone, while 600 raises it to 1024. The first pair is
    // spelled out so that the type of the braced ones can be deduced.
    for (const auto& [size, side] : {std::pair(Vector2(300, 120), 512), {Vector2(200), 512}, {Vector2(600), 1024}}) {
        controller->GetOrCreateRendererFor("box", red, size);
        // Attached in the first pass only; later passes check that an image already on display
        // follows the growth.
        if (!image.texture) controller->StartRendering("box", image);
        EXPECT_EQ(image.texture->Size(), Vector2Int(side));
    }
    EXPECT_EQ(controller->GetRenderer("box")->object3D->GetTransform().Position(), Vector3(250, 250, -210));

    const auto settings = std::make_shared<CameraSettings>();
    const auto second = controller->GetOrCreateRendererFor(red, Vector2(8), settings);
    // Objects stand 50 units apart along x, so the one after 250 is at 300.
    EXPECT_EQ(second->object3D->GetTransform().Position().x, 300);
    // Without an id, a renderer is shared only when both template and settings match; an empty
    // template gives none.
    EXPECT_EQ(controller->GetOrCreateRendererFor(red, Vector2(8), settings), second);
    EXPECT_NE(controller->GetOrCreateRendererFor(red, Vector2(8)), second);
    EXPECT_EQ(controller->GetOrCreateRendererFor(Template<>(), Vector2(8)), nullptr);
    EXPECT_EQ(&Renderer3DController::GetOrCreate3DRenderer("Previews", true, false, false), controller.Get());
}

TEST_F(PreviewTest, SettingsFromAFileKeepWhatItGivesAndFrameTheCamera) {
    EXPECT_FALSE(CameraSettings().initialized);
    const auto settings = ReadValue<CameraSettings>(ContentNode::Parse(
        "{initialized: false, offset: [0, 1, -8], projectionType: Orthographic, orthographicSize: 2}", "test.yaml"));
    // Reading marks the settings as initialized even though the text says false.
    EXPECT_TRUE(settings.initialized);

    Camera& camera = controller->renderCamera();
    camera.GetTransform().SetPosition({10, 0, 0});
    settings.SetupCamera(camera);
    // The offset is added to where the camera already stands: (10, 0, 0) plus (0, 1, -8). The
    // values checked below that the text omits are defaults.
    EXPECT_EQ(camera.GetTransform().Position(), Vector3(10, 1, -8));
    EXPECT_TRUE(camera.orthographic);
    EXPECT_EQ(camera.orthographicSize, 2);
    EXPECT_EQ(camera.fieldOfView, 45);
    EXPECT_EQ(camera.nearClipPlane, 0.01f);
    EXPECT_EQ(camera.farClipPlane, 100);
    EXPECT_EQ(camera.backgroundColor, Color(1, 1, 1, 0));
}

TEST_F(PreviewTest, OnlyRenderersThatAreOnAndSeenAreDrawnAndTheObjectIsTurnedOnce) {
    controller->CheckIfRawImageIsVisibleOnScreen = true;
    RawImage& image = MakeImage();
    RectTransform& rect = RectTransform::Of(image.Owner());
    // Far enough to the right to leave the screen.
    rect.SetAnchoredPosition({2000, 0});
    const auto settings = std::make_shared<CameraSettings>();
    settings->Item3DRotation = {0, 45, 0};
    const auto box =
        controller->GetRenderer(controller->StartRenderingWithID(red, Vector2(64), image, false, settings));
    RunFrames();
    EXPECT_FALSE(box->alreadyRendered) << "its display is off the screen";

    rect.SetAnchoredPosition({});
    // Now the display is visible, so only the ready flag holds the drawing back.
    controller->ready = false;
    RunFrames();
    EXPECT_FALSE(box->alreadyRendered);
    controller->ready = true;
    RunFrames();
    EXPECT_TRUE(box->alreadyRendered);

    Transform& turned = box->object3D->GetTransform();
    turned.SetEulerAngles({0, 90, 0});
    RunFrames();
    // Without the forced rotation the settings turn the object once, so a later turn from outside
    // survives.
    EXPECT_NEAR(turned.EulerAngles().y, 90, 1e-3);
    controller->forceObjectRotationOnEverySnap = true;
    RunFrames();
    EXPECT_NEAR(turned.EulerAngles().y, 45, 1e-3);
}

TEST_F(PreviewTest, AnIdTakenByAnotherObjectSwitchesTheOldOneOff) {
    RawImage& image = MakeImage();
    controller->StartRendering("box", red, Vector2(64), image);
    const auto old = controller->GetRenderer("box");
    // The true argument demands a new renderer although "box" exists with the same template.
    const auto fresh = controller->GetOrCreateRendererFor("box", red, Vector2(64), true, nullptr);
    EXPECT_EQ(controller->GetRenderer("box"), fresh);
    EXPECT_NE(fresh->object3D, old->object3D);
    EXPECT_FALSE(old->enabled || old->renderTexture || old->object3D->IsActive());
    // The old object is inactive but still exists and keeps its place at 250, so the new one goes
    // to 300.
    EXPECT_EQ(fresh->object3D->GetTransform().Position().x, 300);

    controller->ClearAll();
    EXPECT_FALSE(fresh->object3D);
    EXPECT_EQ(controller->RendererCount(), 0);
}

TEST_F(PreviewTest, AnObjectThatAnotherRendererStillShowsOutlivesItsLastDisplay) {
    controller->DestroyNonrenderedObjects = true;
    RawImage& first = MakeImage();
    RawImage& second = MakeImage();
    controller->StartRendering("box", red, Vector2(64), first);
    const auto box = controller->GetRenderer("box");
    const auto alias = std::make_shared<RenderObjectData>("alias", *controller);
    // Two renderers now share one object, each with its own texture and display. The object may go
    // only when neither shows it.
    alias->object3D = box->object3D;
    alias->cameraSettings = box->cameraSettings;
    controller->StartRendering(alias, second);
    EXPECT_EQ(controller->GetRenderer("alias"), alias);
    EXPECT_TRUE(second.texture && second.texture == alias->renderTexture);

    controller->StopRendering("box", first);
    RunFrames();
    // The alias still has a display, so losing the first one leaves the object active even with
    // DestroyNonrenderedObjects set.
    EXPECT_TRUE(box->object3D && box->object3D->IsActive());
    EXPECT_FALSE(first.texture);
    controller->StopRendering(alias, second);
    RunFrames();
    EXPECT_FALSE(box->object3D);
    EXPECT_FALSE(controller->GetRenderer("alias"));
}

TEST_F(PreviewTest, AFrameAfterItsLastDisplayAnObjectIsSwitchedOffOrDestroyed) {
    RawImage& image = MakeImage();
    const auto renderer = controller->GetRenderer(controller->StartRenderingWithID(red, Vector2(64), image));
    controller->StopRendering(renderer, image);
    // Stopping takes effect in a later frame, so the renderer is still enabled here.
    EXPECT_TRUE(renderer->enabled);
    RunFrames();
    EXPECT_FALSE(renderer->renderTexture || renderer->object3D->IsActive());
    EXPECT_FALSE(controller->renderCamera().Owner().IsActive());

    controller->DestroyNonrenderedObjects = true;
    // A renderer that was switched off can be started again through its handle and gets a texture
    // anew.
    controller->StartRendering(renderer, image);
    EXPECT_TRUE(image.texture);
    controller->StopRendering(renderer, image);
    RunFrames();
    EXPECT_FALSE(renderer->object3D);
    EXPECT_EQ(controller->RendererCount(), 0);
}

}  // namespace
}  // namespace Dravix::Shop
