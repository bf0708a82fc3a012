/*
 * Draws many 3D objects with one camera by visiting them in turn. A request finds a renderer in
 * the map of ids or creates one, gives it a texture, and links that texture to a UI image. Each
 * late update then points the camera at every renderer that is ready and draws it into its own
 * texture. Renderers call back when they are switched on or off or give up a texture, so the
 * camera and the map have to agree with their state at those moments.
 */
#include "shop/preview/renderer_3d_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "shell/core/scene/component_extensions.h"
#include "shell/core/scene/scene_object_extensions.h"

namespace Dravix::Shop {

using namespace Engine;

namespace {

using Renderer3D = Renderer3DController::Renderer;

// The last row number handed out, shared by the controllers that take theirs on waking.
struct Numbering {
    int currentRenderersCount = 0;
};

Renderer3DController::Settings OrDefault(Renderer3DController::Settings settings) {
    return settings ? settings : std::make_shared<CameraSettings>();
}

// Also applied to a renderer that was found, whose texture may be too small for the new request.
// Null passes through, so a failed creation reaches the caller as null.
Renderer3D WithTexture(Renderer3D renderer, Vector2 size) {
    if (renderer) renderer->CreateRenderTextureIfNeeded(size);
    return renderer;
}

}  // namespace

void Renderer3DController::Describe(TypeBuilder<Renderer3DController>& type) {
    type.Field("ready", &Renderer3DController::ready)
        .Field("useSpecificLayer", &Renderer3DController::useSpecificLayer)
        .Field("rendererLayer", &Renderer3DController::rendererLayer)
        .Field("ReuseExistingObjects", &Renderer3DController::ReuseExistingObjects)
        .Field("DestroyNonrenderedObjects", &Renderer3DController::DestroyNonrenderedObjects)
        .Field("CheckIfRawImageIsVisibleOnScreen", &Renderer3DController::CheckIfRawImageIsVisibleOnScreen)
        .Field("forceObjectRotationOnEverySnap", &Renderer3DController::forceObjectRotationOnEverySnap)
        .Field("rendererIndex", &Renderer3DController::rendererIndex)
        .Method("ClearAll", &Renderer3DController::ClearAll);
}

void Renderer3DController::SetupRenderer(bool reuseExistingObjects, bool destroyNonrenderedObjects,
                                         bool checkIfRawImageIsVisibleOnScreen) {
    ReuseExistingObjects = reuseExistingObjects;
    DestroyNonrenderedObjects = destroyNonrenderedObjects;
    CheckIfRawImageIsVisibleOnScreen = checkIfRawImageIsVisibleOnScreen;
}

Camera& Renderer3DController::renderCamera() {
    // The camera is kept after the first call, so a later change to `useSpecificLayer` or
    // `rendererLayer` does not reach its mask.
    if (_renderCamera) return *_renderCamera;
    _renderCamera = &SceneObject::Create(Name() + " - Renderer Camera", &Owner()).AddComponent<Camera>();
    _renderCamera->SetEnabled(false);  // It draws only when it is told to.
    _renderCamera->targetTexture = _defaultTexture = std::make_shared<RenderTexture>(Vector2Int(1));
    // The mask has one bit for each layer: index 8 gives 1 << 8 = 256, so the camera sees that
    // layer alone. The index has to be from 0 to 31 for the shift to be defined.
    if (useSpecificLayer) _renderCamera->cullingMask = {1u << rendererLayer.index};
    return *_renderCamera;
}

void Renderer3DController::StartRendering(const std::string& id, RawImage& rawImage) {
    Display(GetRenderer(id), rawImage);
}

void Renderer3DController::StartRendering(const Renderer& renderer, RawImage& rawImage) {
    if (!renderer) return;
    const Renderer registered = GetRenderer(renderer->id);
    // The registered renderer is shown here, not the one passed in, so that one id does not end up
    // with two records drawing the same object.
    if (registered && registered->rootObject() == renderer->rootObject()) return Display(registered, rawImage);
    AddRenderer(renderer);
    Display(renderer, rawImage);
}

void Renderer3DController::StartRendering(const std::string& id, const Template<>& templateObject, Vector2 size,
                                          RawImage& rawImage, bool forceCreate, Settings settings) {
    Display(GetOrCreateRendererFor(id, templateObject, size, forceCreate, std::move(settings)), rawImage);
}

void Renderer3DController::StartRendering(const Template<>& templateObject, Vector2 size, RawImage& rawImage,
                                          bool forceCreate, Settings settings) {
    StartRenderingWithID(templateObject, size, rawImage, forceCreate, std::move(settings));
}

std::string Renderer3DController::StartRenderingWithID(const Template<>& templateObject, Vector2 size,
                                                       RawImage& rawImage, bool forceCreate, Settings settings) {
    const Renderer renderer = GetOrCreateRendererFor(templateObject, size, forceCreate, std::move(settings));
    Display(renderer, rawImage);
    return renderer ? renderer->id : "";
}

void Renderer3DController::StopRendering(const std::string& id, RawImage& rawImage) {
    StopRendering(GetRenderer(id), rawImage);
}

void Renderer3DController::StopRendering(const Renderer& renderer, RawImage& rawImage) {
    if (!renderer) return;
    // The image goes blank at once, while the renderer stays on for another frame in case a new
    // display takes over. The texture is cleared even if this image was never one of the
    // renderer's displays.
    rawImage.texture = nullptr;
    renderer->RemoveRenderDisplay(rawImage.Owner().GetComponent<RectTransform>());
}

Renderer3D Renderer3DController::GetOrCreateRendererFor(const std::string& id, const Template<>& templateObject,
                                                        Vector2 size, bool forceCreate, Settings settings) {
    // When the id is found, the template and the settings passed in are ignored, even if they
    // differ from the renderer's own; only the size still has an effect.
    const Renderer found = forceCreate ? nullptr : GetRenderer(id);
    return WithTexture(found ? found : CreateRendererFor(id, templateObject, OrDefault(settings), size), size);
}

Renderer3D Renderer3DController::GetOrCreateRendererFor(const Template<>& templateObject, Vector2 size,
                                                        bool forceCreate, Settings settings) {
    // Filled in before the search, because null would match a renderer of this template with any
    // settings. A new renderer then keeps the same object, so passing that pointer again finds it.
    settings = OrDefault(settings);
    const Renderer found = forceCreate ? nullptr : GetRendererFor(templateObject, settings);
    return WithTexture(found ? found : CreateRendererFor(templateObject, settings, size), size);
}

Renderer3D Renderer3DController::GetOrCreateRendererFor(const std::string& id, const Template<>& templateObject,
                                                        Vector2 size, Settings settings) {
    return GetOrCreateRendererFor(id, templateObject, size, !ReuseExistingObjects, std::move(settings));
}

Renderer3D Renderer3DController::GetOrCreateRendererFor(const Template<>& templateObject, Vector2 size,
                                                        Settings settings) {
    return GetOrCreateRendererFor(templateObject, size, !ReuseExistingObjects, std::move(settings));
}

Renderer3D Renderer3DController::CreateRendererFor(const std::string& id, const Template<>& templateObject,
                                                   Settings settings, Vector2 size) {
    if (!templateObject) return nullptr;
    // It has to be owned by a shared pointer, since `RemoveRenderDisplay` calls
    // `shared_from_this`.
    return SubCreateRendererFor(std::make_shared<RenderObjectData>(id, *this), templateObject, std::move(settings),
                                size);
}

Renderer3D Renderer3DController::CreateRendererFor(const Template<>& templateObject, Settings settings, Vector2 size) {
    return CreateRendererFor(NewId(), templateObject, std::move(settings), size);
}

Renderer3D Renderer3DController::SubCreateRendererFor(Renderer renderer, const Template<>& templateObject,
                                                      Settings settings, Vector2 /*size*/) {
    if (!templateObject) return nullptr;
    // Kept so that `GetRendererFor` can recognise the template later.
    renderer->object3DTemplate = templateObject;
    renderer->cameraSettings = OrDefault(std::move(settings));
    // The position is worked out before this renderer is registered, so it depends only on the
    // objects already in the row.
    SceneObject& instance = templateObject.Instantiate(
        {&Owner(), GetPositionToCreateObject(), FromEuler(renderer->cameraSettings->Item3DRotation)});
    instance.name = renderer->id;
    // The children need the layer as well, or the camera's mask would leave them out of the
    // picture.
    if (useSpecificLayer) Shell::SceneObjectExtensions::SetLayerToAllChildren(instance, rendererLayer.index);
    renderer->object3D = &instance;
    // Registered before it is switched on: `Enable` makes the controller look through the map for
    // a renderer that is on, and this one has to be there to activate the camera.
    AddRenderer(renderer);
    renderer->Enable(true);
    return renderer;
}

Renderer3D Renderer3DController::GetRenderer(const std::string& id) const {
    const auto found = _activeRenderers.find(id);
    return found == _activeRenderers.end() ? nullptr : found->second;
}

Renderer3D Renderer3DController::GetRendererFor(const Template<>& templateObject, const Settings& settings) const {
    // The map is sorted by id as text, so among several matches "10" comes before "9", whichever
    // was created first.
    for (const auto& [id, renderer] : _activeRenderers) {
        if (renderer->object3DTemplate != templateObject) continue;
        if (!settings || renderer->cameraSettings == settings) return renderer;
    }
    return nullptr;
}

std::vector<Renderer3D> Renderer3DController::GetAllRenderers() const {
    std::vector<Renderer> renderers;
    renderers.reserve(_activeRenderers.size());
    for (const auto& [id, renderer] : _activeRenderers) renderers.push_back(renderer);
    return renderers;
}

std::vector<Renderer3D> Renderer3DController::GetActiveRenderers() const {
    std::vector<Renderer> renderers = GetAllRenderers();
    // Being switched on is not enough to stay in the list: a renderer also needs a texture and an
    // object that is active in the hierarchy and, if the flag asks for it, a visible display.
    std::erase_if(renderers,
                  [this](const Renderer& each) { return !each->IsReadyToRender(CheckIfRawImageIsVisibleOnScreen); });
    return renderers;
}

void Renderer3DController::AddRenderer(const Renderer& renderer) {
    renderer->rendererController = this;
    // For a new id, `operator[]` makes an empty entry and `replaced` is null. The new renderer is
    // in the map before the old one is switched off, so the status update that follows already
    // counts it.
    const Renderer replaced = std::exchange(_activeRenderers[renderer->id], renderer);
    // It would never be drawn again, and would keep its texture and its object on.
    if (replaced && replaced->rootObject() != renderer->rootObject()) replaced->Disable();
}

void Renderer3DController::RemoveRenderer(const std::string& id) {
    // The local pointer keeps the renderer alive through the erase. That matters when `id` is a
    // reference to the renderer's own field, as in `RemoveRenderDisplayAction`. Only the map entry
    // goes; the object and the texture are not touched.
    if (const Renderer renderer = GetRenderer(id)) _activeRenderers.erase(renderer->id);
}

void Renderer3DController::EnableRenderer(const std::string& id, bool enable) const {
    if (const Renderer renderer = GetRenderer(id)) renderer->Enable(enable);
}

void Renderer3DController::ClearAll() {
    // The map is emptied first, so whatever runs during the destruction finds no renderers, and
    // the loop goes over a map that nothing else can change.
    for (const auto& [id, renderer] : std::exchange(_activeRenderers, {})) {
        Shell::ComponentExtensions::ForceDestroy(renderer->rootObject());
    }
}

Vector3 Renderer3DController::GetPositionToCreateObject() const {
    // The new object goes 50 beyond the rightmost one, and gaps are not filled. The first gets x =
    // 200 + 50 = 250, the next 300. Row 1 has y = 200 + 1 * 50 = 250. With the main camera at z 0,
    // or without one, z is -10 - 200 = -210; with it at -30, z is -230.
    auto x = static_cast<float>(STARTING_OFFSET_3D_OBJECTS);
    for (const auto& [id, renderer] : _activeRenderers) {
        if (renderer->object3D) x = std::max(x, renderer->object3D->GetTransform().Position().x);
    }
    const Camera* main = Camera::Main();
    const float cameraZ = main ? main->GetTransform().Position().z : 0;
    return {x + OFFSET_X_ON_PAGE,
            static_cast<float>(STARTING_OFFSET_3D_OBJECTS + rendererIndex * OFFSET_Y_BETWEEN_STATUSES),
            std::min(cameraZ, -10.0f) - STARTING_OFFSET_3D_OBJECTS};
}

void Renderer3DController::ForceRender(const Renderer& renderer) {
    if (!renderer || !renderer->cameraSettings || !renderer->renderTexture) return;
    Camera& camera = renderCamera();
    // Put at the object anew for each draw, because `SetupCamera` adds its offset to the current
    // position.
    camera.GetTransform().SetPosition(renderer->rootObject()->GetTransform().Position());
    camera.targetTexture = renderer->renderTexture;
    renderer->cameraSettings->SetupCamera(camera);
    // The exchange stands on the left so that it runs whatever the flag says. Without the flag the
    // rotation is set on the first draw only, and a turn given to the object afterwards is kept.
    if (!std::exchange(renderer->alreadyRendered, true) || forceObjectRotationOnEverySnap) {
        // A renderer may show a container alone.
        const Ref<SceneObject> turned = renderer->object3D ? renderer->object3D : renderer->rootObject();
        turned->GetTransform().SetEulerAngles(renderer->cameraSettings->Item3DRotation);
    }
    camera.Render();
}

void Renderer3DController::OnRendererStatusUpdate() {
    const auto isOn = [](const auto& entry) { return entry.second->enabled; };
    // This creates the camera if there is none yet. A renderer counts as soon as it is switched
    // on, even before it has a texture.
    renderCamera().Owner().SetActive(std::any_of(_activeRenderers.begin(), _activeRenderers.end(), isOn));
}

void Renderer3DController::StopDrawingInto(const std::shared_ptr<RenderTexture>& texture) const {
    // Reads the field instead of calling `renderCamera()`, so that releasing a texture never
    // creates a camera. The target stays on the last texture drawn, which is why it has to be
    // moved away here.
    if (_renderCamera && _renderCamera->targetTexture == texture) _renderCamera->targetTexture = _defaultTexture;
}

std::string Renderer3DController::NewId() const {
    for (;;) {
        std::string id = std::to_string(Random().Range(0, 999999));
        // An id in use is drawn again, because adding a renderer under it would replace the one
        // that holds it.
        if (!_activeRenderers.contains(id)) return id;
    }
}

void Renderer3DController::OnWake() {
    Owner().KeepAcrossScenes();
    // The count is raised before it is read, so the first controller gets row 1 and the second row
    // 2. An index of 0 or more is kept and does not advance the count.
    if (rendererIndex < 0) rendererIndex = ++PerRun<Numbering>().currentRenderersCount;
    // Whatever hangs under the controller when it wakes is destroyed. The loop runs over a copy,
    // so it does not depend on a list that may change as children go.
    for (SceneObject* child : std::vector(Owner().Children())) child->Destroy();
}

void Renderer3DController::OnLateUpdate() {
    if (!ready) return;
    // A renderer that fails is logged, and costs the others nothing.
    for (const Renderer& renderer : GetAllRenderers()) {
        Log::Guard([&] {
            if (renderer->IsReadyToRender(CheckIfRawImageIsVisibleOnScreen)) ForceRender(renderer);
        });
    }
}

void Renderer3DController::Display(const Renderer& renderer, RawImage& rawImage) {
    if (!renderer) return;
    RectTransform& rect = RectTransform::Of(rawImage.Owner());
    // Comes first because it switches the renderer on, which the readiness test in `OnLateUpdate`
    // requires.
    renderer->AddRenderDisplay(&rect);
    // One that was switched off has let its texture go, and would show nothing.
    if (!renderer->renderTexture) renderer->CreateRenderTextureIfNeeded(rect.Size());
    // Assigned last, since the texture may have been made just above, and
    // `CreateRenderTextureIfNeeded` updates only images that showed an earlier one.
    rawImage.texture = renderer->renderTexture;
}

}  // namespace Dravix::Shop
