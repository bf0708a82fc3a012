#pragma once

#include "shop/items/shop_enums.h"
#include "shop/preview/renderer_3d_controller.h"
#include "shop/views/small_views.h"

namespace Dravix::Shop {

/// A previewed item, which may stand in a container.
class ShopSpecificRenderItem final : public RenderObjectData {
public:
    using RenderObjectData::RenderObjectData;

    ShopItemStatus status{};
    Engine::Ref<Shop3DItemContainer> container;
    Engine::Template<Shop3DItemContainer> containerTemplate;

    Engine::Ref<Engine::SceneObject> rootObject() const override { return container ? &container->Owner() : object3D; }
};

/// The 3D preview for shop items. It can put each model into a container, which is drawn with it.
class ShopRendererController final : public Renderer3DController {
public:
    using ItemRenderer = std::shared_ptr<ShopSpecificRenderItem>;

    /// What one renderer shows. The container may be left out.
    struct Subject {
        Engine::Template<> templateObject;
        Engine::Template<Shop3DItemContainer> containerTemplate;
    };

    static void Describe(Engine::TypeBuilder<ShopRendererController>& type);

    /// Unlike the base's, it passes over an inactive one.
    static ShopRendererController& GetOrCreateRenderer(const std::string& id, bool reuseExistingObjects,
                                                       bool destroyNonrenderedObjects,
                                                       bool checkIfRawImageIsVisibleOnScreen);

    using Renderer3DController::CreateRendererFor;
    using Renderer3DController::GetOrCreateRendererFor;
    using Renderer3DController::GetRendererFor;

    /// Without `forceCreate`, both go by `ReuseExistingObjects`.
    ItemRenderer GetOrCreateRendererFor(const std::string& id, const Subject& subject, Engine::Vector2 size,
                                        std::optional<bool> forceCreate = {}, Settings settings = nullptr);
    ItemRenderer GetOrCreateRendererFor(const Subject& subject, Engine::Vector2 size,
                                        std::optional<bool> forceCreate = {}, Settings settings = nullptr);
    /// The first one of that subject with that very settings object, or with any when none is given.
    ItemRenderer GetRendererFor(const Subject& subject, const Settings& settings = nullptr) const;
    /// Null for a subject with no model.
    ItemRenderer CreateRendererFor(const std::string& id, const Subject& subject, Settings settings,
                                   Engine::Vector2 size);
    /// Makes the container and the model, of which one may be left out, and registers the renderer. Null with neither.
    ItemRenderer SubCreateRendererFor(ItemRenderer renderer, const Subject& subject, Settings settings);

private:
    Renderer SubCreateRendererFor(Renderer renderer, const Engine::Template<>& templateObject, Settings settings,
                                  Engine::Vector2 size) override;
};

}  // namespace Dravix::Shop
