/*
 * Builds the toggle row of one category's view and reports its page turns. CreateUI places the
 * view and fills the row from the shop's categories. A turn of pagedView reaches
 * OnPageChangedEvent, which makes the page number an index, and UpdateShopPageName then sets the
 * title and raises the shop's page event. The category's name must be in place before the view is
 * enabled or CreateUI runs, as both read it.
 */
#include "shop/views/category_scroll_view_manager.h"

#include "analytics/events/common_events.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/image.h"
#include "engine/ui/paged_view.h"
#include "engine/ui/text.h"
#include "shell/core/ui/ui_extensions.h"
#include "shop/shop_controller.h"
#include "shop/views/shop_category_toggle_button.h"
#include "shop/views/view_builder.h"

namespace Dravix::Shop {

using namespace Engine;
using namespace Shell::ShellRectTrasformExtensions;

void CategoryScrollViewManager::Describe(TypeBuilder<CategoryScrollViewManager>& type) {
    using Self = CategoryScrollViewManager;
    type.Field("pageTitleText", &Self::pageTitleText)
        .Field("pagedView", &Self::pagedView)
        .Field("togglesBG", &Self::togglesBG)
        .Field("togglesHolder", &Self::togglesHolder)
        .Field("toggleButtonTemplate", &Self::toggleButtonTemplate)
        .Field("forceContinuousUpdateContentPosition", &Self::forceContinuousUpdateContentPosition)
        .Field("content", &Self::content)
        .Method("CloseShop", &Self::CloseShop);
}

void CategoryScrollViewManager::CreateUI() {
    if (!togglesBG) return;
    const ShopController& shop = *ShopController::Instance();
    togglesBG->SetActive(shop.useCategories);
    const bool movesDown = shop.useCategories && moveCategoryScrollViewDownIfCategoriesEnabled;
    // A top of 0 also undoes an earlier offset, so the call can be repeated after useCategories
    // has changed.
    SetTop(RectTransform::Of(Owner()), movesDown ? categoryScrollviewOffset : 0);
    if (!shop.useCategories) return;

    // Toggles that are already there are used again. With 2 of them and 4 categories, the loop
    // makes new ones at i = 2 and i = 3.
    auto toggles = KeepFirstChildren<ShopCategoryToggleButton>(*togglesHolder, shop.categories.size());
    for (int i = 0; i < std::ssize(shop.categories); ++i) {
        if (i == std::ssize(toggles))
            toggles.push_back(&toggleButtonTemplate.Instantiate({.parent = togglesHolder.Get()}));
        if (toggles[i]->LogoImg) toggles[i]->LogoImg->sprite = shop.categories[i].toggleButtonSprite;
        toggles[i]->index = i;
        toggles[i]->UpdateUI(shop.categories[i].name == category);
    }
}

void CategoryScrollViewManager::UpdateShopPageName(int pageIndex) const {
    ShopController& shop = *ShopController::Instance();
    // The title follows the shop's current page; pageIndex goes only into the event.
    pageTitleText->SetText(shop.GetCurrentPageName());
    shop.OnShopPageChangeEvent(pageIndex);
}

void CategoryScrollViewManager::CloseShop() {
    ShopController::Instance()->CloseShop();
}

Routine CategoryScrollViewManager::MoveScrollview(Ref<RectTransform> rect) const {
    co_await NextFrame();
    // The rectangle may have been destroyed during the wait, hence the test.
    if (rect) SetTop(*rect, categoryScrollviewOffset);
}

void CategoryScrollViewManager::OnWake() {
    pagedView->onPageChanged.Add(this, &CategoryScrollViewManager::OnPageChangedEvent);
}

void CategoryScrollViewManager::OnEnable() {
    Analytics::CommonEvents::OpenMenu("shop category " + category);
    // Fills the title on showing, without waiting for a page turn. Page 1 of the view goes out as
    // index 0.
    OnPageChangedEvent(pagedView->CurrentPage());
}

void CategoryScrollViewManager::OnUpdate() {
    if (!forceContinuousUpdateContentPosition) return;
    SetBottom(*content, 0);
    SetTop(*content, 0);
}

}  // namespace Dravix::Shop
