#pragma once

#include <map>

#include "engine/content/template.h"
#include "shop/items/generic_shop_item.h"
#include "shop/preview/camera_settings.h"

namespace Engine {
class AnimatorController;
}  // namespace Engine

namespace Dravix::Shop {

class Shop3DItemContainer;
class ShopSpecificRenderItem;

// Items for shops with animated or 3D cells. They unlock and are stored like any other, but a `ShopController` lists
// only `ShopItem`s, so selecting them and clicking them while locked is left to the game that derives from them.

/// Adds to an item the animators of its cell and of the preview, and their triggers.
template <class Item>
class Animated : public Item {
public:
    std::shared_ptr<Engine::AnimatorController> selectedAnimatorController;
    std::shared_ptr<Engine::AnimatorController> cellAnimatorController;
    bool overrideGlobalnimatorTriggers = false;
    std::string selectedUnlockedTrigger = "Unlocked";
    std::string selectedLockedTrigger = "Locked";
    std::string cellUnlockedTrigger = "Unlocked";
    std::string cellUnlockingTrigger = "Unlocking";
    std::string cellLockedTrigger = "Locked";
};

/// An item that is shown as an animated picture.
class ShopItem2DAnimated : public Animated<ShopItem2D> {
public:
    static void Describe(Engine::TypeBuilder<ShopItem2DAnimated>& builder);

    bool Select() override { return false; }
    void ClickedLocked() override {}
};

/// An item that is shown as a model, by a `ShopRendererController`.
class ShopItem3D : public GenericShopItem {
public:
    static void Describe(Engine::TypeBuilder<ShopItem3D>& builder);

    ShopItem3D() = default;
    ShopItem3D(std::string itemId, std::string shownName, Engine::Template<> model, Engine::Vector3 cameraOffset);

    Engine::Template<> templateObject;
    bool useLockedTemplate = false;
    Engine::Template<> lockedTemplate;
    bool useSelectedTemplate = false;
    Engine::Template<> selectedTemplate;
    bool overrideGlobalCameraSettings = false;
    CameraSettings cameraSettings;
    bool overrideGlobal3DItemContainers = false;
    Engine::Template<Shop3DItemContainer> selected3DItemContainer;
    Engine::Template<Shop3DItemContainer> unlocked3DItemContainer;
    Engine::Template<Shop3DItemContainer> locked3DItemContainer;
    std::map<ShopItemStatus, std::shared_ptr<ShopSpecificRenderItem>> renderers;

    bool Select() override { return false; }
    void ClickedLocked() override {}
};

/// An item that is shown as an animated model.
class ShopItem3DAnimated : public Animated<ShopItem3D> {
public:
    static void Describe(Engine::TypeBuilder<ShopItem3DAnimated>& builder);

    bool animate3DObject = true;
    std::string object3DUnlockedTrigger = "Unlocked";
    std::string object3DUnlockingTrigger = "Unlocking";
    std::string object3DLockedTrigger = "Locked";
};

}  // namespace Dravix::Shop
