/*
 * Builds the shop's views from the top down: BuildViews makes or keeps a view for each category,
 * BuildPages its page objects, and BuildCells the cells with their items. Existing cells are
 * matched to items by position, so they are renamed and filled again, and surplus ones are
 * destroyed. Pages are numbered on the way, and that number picks the items for their cells.
 */
#include "shop/views/view_builder.h"

#include "engine/ui/paged_view.h"
#include "engine/ui/rect_transform.h"
#include "shop/shop_controller.h"
#include "shop/views/category_scroll_view_manager.h"
#include "shop/views/shop_item_ui.h"
#include "shop/views/shop_view_canvas_referencer.h"
#include "shop/views/small_views.h"

namespace Dravix::Shop {

using namespace Engine;

namespace {

constexpr float kViewHeight = 0.6f;  // A share of the canvas. The preview has the rest.

void BuildCells(ShopController& shop, const ShopCategory& category, const ShopPage& page) {
    std::vector<ShopItem*> shown;
    for (const auto& item : shop.items) {
        const bool belongs = item->pageIndex == page.index && item->categoryName == category.name;
        // Without MultiPages the filter is off, and a page shows the items of the whole shop,
        // whatever their category or page index.
        if (belongs || !shop.MultiPages) shown.push_back(item.get());
    }

    std::vector<ShopItemUI*> cells = KeepFirstChildren<ShopItemUI>(*page.cellsHolder, shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Cells are added once the old ones run out. With 5 items and 3 old cells, 0 to 2 are
        // filled again, while 3 and 4 are made as the size grows to 5.
        if (i == cells.size()) cells.push_back(&shop.shopItemUi.Instantiate({.parent = page.cellsHolder.Get()}));
        cells[i]->Owner().name = shown[i]->id;
        cells[i]->SetShopController(&shop);
        shown[i]->SetShopController(&shop);
        cells[i]->SetItem(*shown[i]);
        shop.SaveItem(*shown[i]);
    }
}

void BuildPages(ShopController& shop, ShopCategory& category, bool afresh) {
    PagedView& pagedView = *category.instance->pagedView;
    for (int index = 0; ShopPage & page : category.pages) {
        if (!page.pageObject) {
            page.pageObject = &page.templateObject.Instantiate({.parent = &pagedView.content->Owner()});
            pagedView.AddPage(page.pageObject->Owner());
            page.cellsHolder = page.pageObject->cellsHolder;
        }
        page.pageObject->Owner().name = page.name;
        // BuildCells compares this with the items' pageIndex, so it must be set first. It counts
        // from 0 in list order.
        page.index = index++;
        if (afresh) KeepFirstChildren<ShopItemUI>(*page.cellsHolder, 0);
        BuildCells(shop, category, page);
    }
    // A lone page needs neither swiping nor pagination.
    pagedView.showPagination = pagedView.horizontal = shop.MultiPages && category.pages.size() >= 2;
    pagedView.Refresh();
}

void MakeView(ShopCategory& category, SceneObject& canvas) {
    CategoryScrollViewManager& view = category.templateObject.Instantiate({.parent = &canvas});
    view.Owner().name = category.name + " Scrollview";
    view.category = category.name;
    RectTransform& rect = RectTransform::Of(view.Owner());
    rect.SetAnchors({0, 0}, {1, kViewHeight});
    rect.SetOffsets({}, {});
    category.instance = &view;
}

}  // namespace

bool BuildViews(ShopController& shop, bool afresh) {
    SceneObject& canvas = shop.shopViewCanvas->Owner();
    KeepFirstChildren<CategoryScrollViewManager>(canvas, afresh ? 0 : shop.categories.size());
    for (ShopCategory& category : shop.categories) {
        if (!category.templateObject) category.templateObject = shop.defaultCategoryTemplate;
        // Categories before this one keep the views already built for them.
        if (!category.templateObject || category.pages.empty()) return false;
        if (!category.instance) MakeView(category, canvas);

        CategoryScrollViewManager& view = *category.instance;
        view.categoryScrollviewOffset = shop.categoryScrollviewOffset;
        view.moveCategoryScrollViewDownIfCategoriesEnabled = shop.moveCategoryScrollViewDownIfCategoriesEnabled;
        view.CreateUI();
        // All views share one place on the canvas, so just the active category's is shown.
        view.Owner().SetActive(&category == shop.GetActiveCategory());
        BuildPages(shop, category, afresh);
    }
    return true;
}

}  // namespace Dravix::Shop
