/*
 * Binds the shop's small components to their data names and fills in references that the data may
 * leave out. The scroll view finds its grid on waking, the button bridge its cell at the first
 * click, and the camera pairing its image after loading.
 */
#include "shop/views/small_views.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "shop/views/shop_item_ui.h"

namespace Dravix::Shop {

using namespace Engine;

void ShopPageUIRefs::Describe(TypeBuilder<ShopPageUIRefs>& type) {
    type.Field("cellsHolder", &ShopPageUIRefs::cellsHolder);
}

void ShopScrollRectEx::Describe(TypeBuilder<ShopScrollRectEx>& type) {
    type.Base<ScrollView>();
}

void ShopScrollRectEx::OnWake() {
    // There must be a grid: its transform becomes the content, and its parent, if it has one, the
    // viewport.
    const Ref<GridLayout> grid = Owner().GetComponentInChildren<GridLayout>();
    content = &grid->GetRectTransform();
    horizontal = false;
    vertical = true;
    const SceneObject* parent = grid->Owner().Parent();
    viewport = parent ? parent->GetComponent<RectTransform>() : nullptr;
}

void ShopItemUIButtonBridge::Describe(TypeBuilder<ShopItemUIButtonBridge>& type) {
    type.Field("shopItemUi", &ShopItemUIButtonBridge::_shopItemUi).Method("OnClick", &ShopItemUIButtonBridge::OnClick);
}

void ShopItemUIButtonBridge::OnClick() {
    // A cell set in the data wins. Otherwise the one found here is kept for later clicks.
    if (!_shopItemUi) _shopItemUi = &Owner().RequireComponent<ShopItemUI>();
    _shopItemUi->OnClick();
}

void UICameraRenderer::Describe(TypeBuilder<UICameraRenderer>& type) {
    type.Field("camera", &UICameraRenderer::camera)
        .Field("rawImage", &UICameraRenderer::rawImage)
        .AfterLoad(&UICameraRenderer::OnValidate);
}

void UICameraRenderer::OnValidate() {
    if (!rawImage) rawImage = &Owner().RequireComponent<RawImage>();
}

void Shop3DItemContainer::Describe(TypeBuilder<Shop3DItemContainer>& type) {
    type.Field("holder", &Shop3DItemContainer::holder);
}

}  // namespace Dravix::Shop
