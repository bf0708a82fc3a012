/*
 * Registers the fields of the animated and 3D items with the type system and builds a 3D item from
 * code. The animator fields are the same for both animated items, so one template lists them for
 * either. Each description names its base first and then adds only what the base does not list.
 */
#include "shop/items/item_variants.h"

#include "engine/animation/animator_controller.h"
#include "engine/reflect/type_builder.h"

namespace Dravix::Shop {

using namespace Engine;

namespace {

// Returns the builder, so a caller can add its own fields behind the animator ones, as
// `ShopItem3DAnimated` does.
template <class Item>
TypeBuilder<Item>& DescribeAnimators(TypeBuilder<Item>& builder) {
    return builder.Field("selectedAnimatorController", &Item::selectedAnimatorController)
        .Field("cellAnimatorController", &Item::cellAnimatorController)
        .Field("overrideGlobalnimatorTriggers", &Item::overrideGlobalnimatorTriggers)
        .Field("selectedUnlockedTrigger", &Item::selectedUnlockedTrigger)
        .Field("selectedLockedTrigger", &Item::selectedLockedTrigger)
        .Field("cellUnlockedTrigger", &Item::cellUnlockedTrigger)
        .Field("cellUnlockingTrigger", &Item::cellUnlockingTrigger)
        .Field("cellLockedTrigger", &Item::cellLockedTrigger);
}

}  // namespace

// The base named is `ShopItem2D` and not `Animated<ShopItem2D>`, so the animator fields are
// registered as this type's own.
void ShopItem2DAnimated::Describe(TypeBuilder<ShopItem2DAnimated>& builder) {
    DescribeAnimators(builder.Base<ShopItem2D>());
}

void ShopItem3D::Describe(TypeBuilder<ShopItem3D>& builder) {
    // `template` is a C++ keyword, so the member behind that name is `templateObject`. `renderers`
    // is not registered.
    builder.Base<GenericShopItem>()
        .Field("template", &ShopItem3D::templateObject)
        .Field("useLockedTemplate", &ShopItem3D::useLockedTemplate)
        .Field("lockedTemplate", &ShopItem3D::lockedTemplate)
        .Field("useSelectedTemplate", &ShopItem3D::useSelectedTemplate)
        .Field("selectedTemplate", &ShopItem3D::selectedTemplate)
        .Field("overrideGlobalCameraSettings", &ShopItem3D::overrideGlobalCameraSettings)
        .Field("cameraSettings", &ShopItem3D::cameraSettings)
        .Field("overrideGlobal3DItemContainers", &ShopItem3D::overrideGlobal3DItemContainers)
        .Field("selected3DItemContainer", &ShopItem3D::selected3DItemContainer)
        .Field("unlocked3DItemContainer", &ShopItem3D::unlocked3DItemContainer)
        .Field("locked3DItemContainer", &ShopItem3D::locked3DItemContainer);
}

// The id and the name belong to the base class, so they are assigned in the body and not in the
// initialiser list. Fields not set here keep their defaults, such as the category "Main".
ShopItem3D::ShopItem3D(std::string itemId, std::string shownName, Template<> model, Vector3 cameraOffset)
    : templateObject(std::move(model)) {
    id = std::move(itemId);
    itemName = std::move(shownName);
    cameraSettings.offset = cameraOffset;
}

void ShopItem3DAnimated::Describe(TypeBuilder<ShopItem3DAnimated>& builder) {
    DescribeAnimators(builder.Base<ShopItem3D>())
        .Field("animate3DObject", &ShopItem3DAnimated::animate3DObject)
        .Field("object3DUnlockedTrigger", &ShopItem3DAnimated::object3DUnlockedTrigger)
        .Field("object3DUnlockingTrigger", &ShopItem3DAnimated::object3DUnlockingTrigger)
        .Field("object3DLockedTrigger", &ShopItem3DAnimated::object3DLockedTrigger);
}

}  // namespace Dravix::Shop
