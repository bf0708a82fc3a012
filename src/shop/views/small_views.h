#pragma once

#include "engine/ui/scroll_view.h"

namespace Engine {
class Camera;
class RawImage;
}  // namespace Engine

namespace Dravix::Shop {

class ShopItemUI;

/// The root of a page.
class ShopPageUIRefs final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ShopPageUIRefs>& type);

    Engine::Ref<Engine::SceneObject> cellsHolder;
};

/// Scrolls the first grid below it up and down, for a page with more cells than fit.
class ShopScrollRectEx final : public Engine::ScrollView {
public:
    static void Describe(Engine::TypeBuilder<ShopScrollRectEx>& type);

private:
    void OnWake() override;
};

/// Hands a button's click to a cell: by default the one on its own object.
class ShopItemUIButtonBridge final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ShopItemUIButtonBridge>& type);

    void OnClick();

private:
    Engine::Ref<ShopItemUI> _shopItemUi;
};

/// Pairs a camera with the image that shows its picture: by default the one on its own object.
class UICameraRenderer final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UICameraRenderer>& type);

    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Engine::RawImage> rawImage;

private:
    void OnValidate();
};

/// The root of a setting for a 3D item, such as a pedestal.
class Shop3DItemContainer final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Shop3DItemContainer>& type);

    Engine::Ref<Engine::SceneObject> holder;  ///< Where the item's model goes.
};

}  // namespace Dravix::Shop
