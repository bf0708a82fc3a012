#include "shop/views/shop_renderer_controller.h"

#include "engine/reflect/type_builder.h"
#include "shell/core/scene/scene_object_extensions.h"

namespace Dravix::Shop {

using namespace Engine;
using ItemRenderer = ShopRendererController::ItemRenderer;

namespace {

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
    return GetOrCreate3DRenderer<ShopRendererController>(id, reuseExistingObjects, destroyNonrenderedObjects,
                                                         checkIfRawImageIsVisibleOnScreen);
}

ItemRenderer ShopRendererController::GetOrCreateRendererFor(const std::string& id, const Subject& subject, Vector2 size,
                                                            std::optional<bool> forceCreate, Settings settings) {
    ItemRenderer found = forceCreate.value_or(!ReuseExistingObjects) ? nullptr : AsItem(GetRenderer(id));
    if (!found) return CreateRendererFor(id, subject, std::move(settings), size);
    found->CreateRenderTextureIfNeeded(size);
    return found;
}

ItemRenderer ShopRendererController::GetOrCreateRendererFor(const Subject& subject, Vector2 size,
                                                            std::optional<bool> forceCreate, Settings settings) {
    if (!settings) settings = std::make_shared<CameraSettings>();
    const ItemRenderer found =
        forceCreate.value_or(!ReuseExistingObjects) ? nullptr : GetRendererFor(subject, settings);
    return GetOrCreateRendererFor(found ? found->id : NewId(), subject, size, false, std::move(settings));
}

ItemRenderer ShopRendererController::GetRendererFor(const Subject& subject, const Settings& settings) const {
    for (const Renderer& each : GetAllRenderers()) {
        ItemRenderer item = AsItem(each);
        if (!item || (settings && item->cameraSettings != settings)) continue;
        if (item->object3DTemplate == subject.templateObject && item->containerTemplate == subject.containerTemplate) {
            return item;
        }
    }
    return nullptr;
}

ItemRenderer ShopRendererController::CreateRendererFor(const std::string& id, const Subject& subject, Settings settings,
                                                       Vector2 size) {
    ItemRenderer renderer = AsItem(CreateRendererFor(id, subject.templateObject, std::move(settings), size));
    if (renderer && subject.containerTemplate) PutIntoContainer(*renderer, subject.containerTemplate);
    return renderer;
}

Renderer3DController::Renderer ShopRendererController::SubCreateRendererFor(Renderer renderer,
                                                                            const Template<>& templateObject,
                                                                            Settings settings, Vector2 size) {
    Renderer made = Renderer3DController::SubCreateRendererFor(
        std::make_shared<ShopSpecificRenderItem>(renderer->id, *this), templateObject, std::move(settings), size);
    if (made) made->CreateRenderTextureIfNeeded(size);
    return made;
}

/// The container takes the model's place in the row.
void ShopRendererController::PutIntoContainer(ShopSpecificRenderItem& renderer,
                                              const Template<Shop3DItemContainer>& container) {
    Transform& model = renderer.object3D->GetTransform();
    renderer.containerTemplate = container;
    renderer.container = &container.Instantiate({&Owner(), model.Position(), model.Rotation()});
    SceneObject& root = renderer.container->Owner();
    root.name = renderer.id + " Container";
    if (useSpecificLayer) Shell::SceneObjectExtensions::SetLayerToAllChildren(root, rendererLayer.index);

    renderer.object3D->SetParent(&*renderer.container->holder, false);
    model.SetLocalPosition({});
    model.SetRotation(root.GetTransform().Rotation());
}

}  // namespace Dravix::Shop
