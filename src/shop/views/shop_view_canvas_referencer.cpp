/*
 * Opens and closes the shop's screen, and tells analytics and the controller's listeners about it.
 * Opening activates the object, whose OnEnable starts the routine that fills the screen. Closing
 * takes two steps: CloseShopAnimated sets the trigger, and CloseShop, meant for the animation's
 * end, deactivates the object.
 */
#include "shop/views/shop_view_canvas_referencer.h"

#include "engine/animation/animator.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "shop/shop_analytics_events.h"
#include "shop/shop_controller.h"

namespace Dravix::Shop {

using namespace Engine;

void ShopViewCanvasReferencer::Describe(TypeBuilder<ShopViewCanvasReferencer>& type) {
    using Self = ShopViewCanvasReferencer;
    type.Field("NbItemsUnlockedText", &Self::NbItemsUnlockedText)
        .Field("SelectedItemNameText", &Self::SelectedItemNameText)
        .Field("SelectedItemNameDescription", &Self::SelectedItemNameDescription)
        .Field("SelectedItemPreviewImage", &Self::SelectedItemPreviewImage)
        .Field("animator", &Self::animator)
        .Field("SelectedItemPreviewAnimator", &Self::SelectedItemPreviewAnimator)
        .Field("SelectedItemPreviewRenderTexture", &Self::SelectedItemPreviewRenderTexture)
        .Field("shopItemUi", &Self::shopItemUi)
        .Method("CloseShop", &Self::CloseShop);
}

void ShopViewCanvasReferencer::OpenShopAnimated() {
    animator->SetTrigger("Open");
    Owner().SetActive(true);
    ShopAnalyticsEvents::OpenShop();
    ShopController::Instance()->OnOpenShop.Raise();
}

void ShopViewCanvasReferencer::CloseShopAnimated() const {
    // A closed shop would keep the trigger, and close again as soon as it is opened.
    if (Owner().IsActive()) animator->SetTrigger("Close");
}

void ShopViewCanvasReferencer::CloseShop() const {
    Owner().SetActive(false);
    ShopController::Instance()->OnCloseShop.Raise();
}

// Reported here and not in CloseShop, so that a screen switched off in another way counts as
// closed too.
void ShopViewCanvasReferencer::OnDisable() {
    ShopAnalyticsEvents::CloseShop();
}

Routine ShopViewCanvasReferencer::Refresh() {
    const Ref<ShopController> shop = ShopController::Instance();
    // The screen can be enabled before the controller is ready, so the updates wait for it.
    co_await Until([shop] { return shop->IsInitialized(); });
    shop->UpdateRefs();
    shop->UpdateShopUI();
    // Each time the screen is enabled, the preview goes back to the selected item of the active
    // category.
    shop->SetSelectedPreviewItem(shop->GetSelectedItem(shop->GetActiveCategory()), true);
}

}  // namespace Dravix::Shop
