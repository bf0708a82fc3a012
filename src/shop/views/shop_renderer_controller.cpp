/*
 * Finds or builds the renderers that draw shop objects in 3D into render textures. A request by id
 * or by subject ends either in a renderer that is already listed, whose texture is checked against
 * the wanted size, or in CreateRendererFor. That makes the render item, has SubCreateRendererFor
 * instantiate the templates and list it, and then prepares its texture. Callers must expect null
 * when the subject has no object template.
 */
#include "shop/views/shop_renderer_controller.h"

#include "engine/reflect/type_builder.h"
#include "shell/core/scene/scene_object_extensions.h"

namespace Dravix::Shop {

using namespace Engine;
using ItemRenderer = ShopRendererController::ItemRenderer;

namespace {

// Null for a renderer of another kind, which the searches below then treat as not found.
ItemRenderer AsItem(const Renderer3DController::Renderer& renderer) {
    return std::dynamic_pointer_cast<ShopSpecificRenderItem>(renderer);
}

}  // namespace

void ShopRendererController::Describe(TypeBuilder<ShopRendererController>& type) {
    type.Base<Renderer3DController>();
}

ShopRendererController& ShopRendererController::GetOrCreateRenderer(const std::string& id, bool reuseExistingObjects,
                                                                    bool destroyNonrenderedObjects,
                                                                    bool checkIfRawImageIsVisibleOnScreen) {
    return GetOrCreate3DRenderer<ShopRendererController, Search::ActiveOnly>(
        id, reuseExistingObjects, destroyNonrenderedObjects, checkIfRawImageIsVisibleOnScreen);
}

ItemRenderer ShopRendererController::GetOrCreateRendererFor(const std::string& id, const Subject& subject, Vector2 size,
                                                            std::optional<bool> forceCreate, Settings settings) {
    // An explicit forceCreate wins over ReuseExistingObjects, which decides only when the argument
    // is left out.
    ItemRenderer found = forceCreate.value_or(!ReuseExistingObjects) ? nullptr : AsItem(GetRenderer(id));
    if (!found) return CreateRendererFor(id, subject, std::move(settings), size);
    // A renderer found by id keeps its own object and camera settings; subject and settings count
    // only when a new one is built.
    found->CreateRenderTextureIfNeeded(size);
    return found;
}

ItemRenderer ShopRendererController::GetOrCreateRendererFor(const Subject& subject, Vector2 size,
                                                            std::optional<bool> forceCreate, Settings settings) {
    if (!settings) settings = std::make_shared<CameraSettings>();
    const ItemRenderer found =
        forceCreate.value_or(!ReuseExistingObjects) ? nullptr : GetRendererFor(subject, settings);
    // The choice between old and new has been made above, so false is passed on and the id settles
    // it: a found renderer's id leads back to that renderer, and a new id leads to creation.
    return GetOrCreateRendererFor(found ? found->id : NewId(), subject, size, false, std::move(settings));
}

ItemRenderer ShopRendererController::GetRendererFor(const Subject& subject, const Settings& settings) const {
    for (const Renderer& each : GetAllRenderers()) {
        ItemRenderer item = AsItem(each);
        // Settings are compared as pointers, so equal values in two objects do not match. Null
        // settings accept any camera.
        if (!item || (settings && item->cameraSettings != settings)) continue;
        // The container counts too: the same object in a different container needs a renderer of
        // its own.
        if (item->object3DTemplate == subject.templateObject && item->containerTemplate == subject.containerTemplate) {
            return item;
        }
    }
    return nullptr;
}

ItemRenderer ShopRendererController::CreateRendererFor(const std::string& id, const Subject& subject, Settings settings,
                                                       Vector2 size) {
    // This check also keeps the result below from being null, since SubCreateRendererFor refuses
    // only a subject that has neither template.
    if (!subject.templateObject) return nullptr;
    ItemRenderer renderer =
        SubCreateRendererFor(std::make_shared<ShopSpecificRenderItem>(id, *this), subject, std::move(settings));
    renderer->CreateRenderTextureIfNeeded(size);
    return renderer;
}

ItemRenderer ShopRendererController::SubCreateRendererFor(ItemRenderer renderer, const Subject& subject,
                                                          Settings settings) {
    if (!subject.templateObject && !subject.containerTemplate) return nullptr;
    renderer->cameraSettings = settings ? std::move(settings) : std::make_shared<CameraSettings>();
    renderer->object3DTemplate = subject.templateObject;
    renderer->containerTemplate = subject.containerTemplate;

    const Quaternion rotation = FromEuler(renderer->cameraSettings->Item3DRotation);
    SceneObject* parent = &Owner();
    Vector3 position = GetPositionToCreateObject();
    // With a container, the object goes under its holder and at the holder's position. Without
    // one, it goes directly under this controller's object, at the position obtained above.
    if (subject.containerTemplate) {
        renderer->container = &subject.containerTemplate.Instantiate({parent, position, rotation});
        renderer->container->Owner().name = renderer->id + " Container";
        parent = &*renderer->container->holder;
        position = parent->GetTransform().Position();
    }
    if (subject.templateObject) {
        renderer->object3D = &subject.templateObject.Instantiate({parent, position, rotation});
        renderer->object3D->name = renderer->id;
    }
    // Must follow both instantiations, since the layer reaches only children that exist by now.
    if (useSpecificLayer)
        Shell::SceneObjectExtensions::SetLayerToAllChildren(*renderer->rootObject(), rendererLayer.index);

    // Listed only when its fields and objects are complete, because GetRendererFor compares the
    // templates of whatever is in the list.
    AddRenderer(renderer);
    renderer->Enable(true);
    return renderer;
}

// Only the id of the given renderer is used. The result is a new ShopSpecificRenderItem, so the
// caller must go on with what is returned and not with what it passed in.
Renderer3DController::Renderer ShopRendererController::SubCreateRendererFor(Renderer renderer,
                                                                            const Template<>& templateObject,
                                                                            Settings settings, Vector2 size) {
    return CreateRendererFor(renderer->id, Subject{templateObject, {}}, std::move(settings), size);
}

}  // namespace Dravix::Shop
