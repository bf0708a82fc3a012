/*
 * Keeps the shop's state: the item list, the categories, the selected item of each category and
 * the item in the preview. OnWake cleans the list, finds the canvas, builds the views and only
 * then restores selections, as the preview draws through the cells. SelectItem and UnlockItem
 * change an item, store it and tell listeners. A DisplayHold freezes UpdateShopUI and the preview
 * while state goes on changing, and the last one to end brings the screen up to date. Pages count
 * from 0 here and from 1 in PagedView.
 */
#include "shop/shop_controller.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/image.h"
#include "engine/ui/paged_view.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "shell/core/events/event_dispatcher.h"
#include "shell/core/scene/scene_object_extensions.h"
#include "shell/core/ui/adjust_grid_layout_cell_size.h"
#include "shell/services/cache/data_cache.h"
#include "shop/shop_analytics_events.h"
#include "shop/shop_color_palette_scriptable.h"
#include "shop/shop_log.h"
#include "shop/views/category_scroll_view_manager.h"
#include "shop/views/shop_item_ui.h"
#include "shop/views/shop_view_canvas_referencer.h"
#include "shop/views/view_builder.h"

namespace Dravix::Shop {

using namespace Engine;
using namespace Shell;

void ShopController::Describe(TypeBuilder<ShopController>& type) {
    type.Named("Dravix.QZP.Shop.ShopController")
        .Field("shopViewCanvas", &ShopController::shopViewCanvas)
        .Field("NbItemsUnlockedText", &ShopController::NbItemsUnlockedText)
        .Field("SelectedItemNameText", &ShopController::SelectedItemNameText)
        .Field("SelectedItemNameDescription", &ShopController::SelectedItemNameDescription)
        .Field("SelectedItemPreviewImage", &ShopController::SelectedItemPreviewImage)
        .Field("SelectedItemPreviewAnimator", &ShopController::SelectedItemPreviewAnimator)
        .Field("SelectedItemPreviewRenderTexture", &ShopController::SelectedItemPreviewRenderTexture)
        .Field("shopItemUi", &ShopController::shopItemUi)
        .Field("colorPalette", &ShopController::colorPalette)
        .Field("items", &ShopController::items)
        .Field("MultiPages", &ShopController::MultiPages)
        .Field("canPreviewLockedItems", &ShopController::canPreviewLockedItems)
        .Field("useDifferentViewForSelectedItem", &ShopController::useDifferentViewForSelectedItem)
        .Field("useCategories", &ShopController::useCategories)
        .Field("categories", &ShopController::categories)
        .Field("moveCategoryScrollViewDownIfCategoriesEnabled",
               &ShopController::moveCategoryScrollViewDownIfCategoriesEnabled)
        .Field("categoryScrollviewOffset", &ShopController::categoryScrollviewOffset)
        .Field("defaultCategoryTemplate", &ShopController::defaultCategoryTemplate)
        .Field("OnOpenShop", &ShopController::OnOpenShop)
        .Field("OnCloseShop", &ShopController::OnCloseShop)
        .Field("OnShopUIUpdate", &ShopController::OnShopUIUpdate)
        .Field("OnShopCellsCreated", &ShopController::OnShopCellsCreated)
        .Field("OnShopInitialized", &ShopController::OnShopInitialized)
        .Field("OnItemSelected", &ShopController::OnItemSelected)
        .Field("OnItemUnlocked", &ShopController::OnItemUnlocked)
        .Field("OnLockedItemClicked", &ShopController::OnLockedItemClicked)
        .Field("OnShopPageChange", &ShopController::OnShopPageChange)
        .Field("OnShopCategoryChange", &ShopController::OnShopCategoryChange)
        .Property("IsInitialized", &ShopController::IsInitialized)
        .Method("OpenShop", &ShopController::OpenShop)
        .Method("CloseShop", &ShopController::CloseShop)
        .Method("UpdateShopUI", static_cast<void (ShopController::*)()>(&ShopController::UpdateShopUI))
        .Method("UnlockAllItems", &ShopController::UnlockAllItems)
        .Method("LockAllItems", &ShopController::LockAllItems);
}

// Holds are counted, so they may overlap: the display stays still until the last one ends.
ShopController::DisplayHold::DisplayHold(ShopController& shop) : _shop(&shop) {
    ++shop._displayHolds;
}

// Takes `other` by value and swaps, so the shop held until now leaves with the parameter, and
// self-assignment needs no case of its own.
ShopController::DisplayHold& ShopController::DisplayHold::operator=(DisplayHold other) noexcept {
    std::swap(_shop, other._shop);
    return *this;
}

// Empties _shop before releasing, so a second call finds null and one hold lowers the count only
// once.
void ShopController::DisplayHold::End() {
    if (ShopController* shop = std::exchange(_shop, nullptr).Get()) shop->ReleaseDisplay();
}

ShopItem* ShopController::GetItem(const std::string& id) const {
    for (const auto& item : items) {
        if (item->id == id) return item.get();
    }
    return nullptr;
}

// Accepts the name or the save key, so both `Main` and `main` find a category of that name whose
// key is derived; the first match in list order wins.
ShopCategory* ShopController::GetCategory(const std::string& name) {
    for (ShopCategory& category : categories) {
        if (category.name == name || category.saveKey == name) return &category;
    }
    return nullptr;
}

// Before a category has been shown, _activeCategory is empty and the first one counts as active.
// Null means that there are no categories or that the stored name matches none.
ShopCategory* ShopController::GetActiveCategory() {
    for (ShopCategory& category : categories) {
        if (_activeCategory.empty() || category.name == _activeCategory) return &category;
    }
    return nullptr;
}

ShopItem* ShopController::GetSelectedItem(const ShopCategory* category) const {
    const auto found = _selectedItem.find((category ? *category : categories.at(0)).name);
    return found == _selectedItem.end() ? nullptr : found->second.Get();
}

PagedView* ShopController::GetCurrentScrollView() {
    const ShopCategory* category = GetActiveCategory();
    return category && category->instance ? category->instance->pagedView.Get() : nullptr;
}

int ShopController::GetCurrentPageIndex() {
    const PagedView* view = GetCurrentScrollView();
    return view ? view->CurrentPage() - 1 : 0;
}

ShopPage* ShopController::GetCurrentPage() {
    ShopCategory* category = GetActiveCategory();
    if (!category || category->pages.empty()) return nullptr;
    return &category->pages[std::min<std::size_t>(GetCurrentPageIndex(), category->pages.size() - 1)];
}

std::string ShopController::GetCurrentPageName() {
    const ShopPage* page = GetCurrentPage();
    return page && !page->name.empty() ? page->name : "Items";
}

int ShopController::GetNbUnlockedItems() const {
    return static_cast<int>(std::count_if(items.begin(), items.end(), std::mem_fn(&ShopItem::IsUnlocked)));
}

int ShopController::GetNbNewItems() const {
    return static_cast<int>(std::count_if(items.begin(), items.end(), std::mem_fn(&ShopItem::IsNewlyUnlocked)));
}

void ShopController::ResetNewItems() {
    for (const auto& item : items) {
        item->ForgetNewlyUnlocked();
        const Ref<ShopItemUI> cell = item->GetShopItemUi();
        if (cell) SceneObjectExtensions::SetActiveIfNeeded(cell->notificationUIImage, false);
    }
}

void ShopController::OpenShop() {
    shopViewCanvas->OpenShopAnimated();
}

void ShopController::OpenShopOnPage(int page) {
    OpenShop();
    if (MultiPages) ShowPage(page);
}

void ShopController::OpenShopOnCategory(const ShopCategory* category, int page) {
    OpenShop();
    if (!useCategories) return;
    // The category comes before the page because ShowPage turns the view of the active category.
    ShowCategory(category);
    ShowPage(page);
}

void ShopController::CloseShop() {
    shopViewCanvas->CloseShopAnimated();
}

void ShopController::ShowPage(int page) {
    if (PagedView* view = GetCurrentScrollView()) view->SetCurrentPage(page + 1);
}

// Sets _activeCategory first, as the page index sent below is read through it. Categories are
// compared by name: the matching view is switched on and the others off. If nothing is selected in
// the category, the preview keeps its former item.
void ShopController::ShowCategory(const ShopCategory* category) {
    if (!category) return;
    _activeCategory = category->name;
    int index = 0;
    for (int i = 0; i < std::ssize(categories); ++i) {
        const bool shown = categories[i].name == category->name;
        if (categories[i].instance) categories[i].instance->Owner().SetActive(shown);
        if (shown) index = i;
    }
    SetSelectedPreviewItem(GetSelectedItem(category), false);
    OnShopCategoryChangeEvent(index);
    OnShopPageChangeEvent(GetCurrentPageIndex());
}

void ShopController::ShowCategory(int id) {
    if (id >= 0 && id < std::ssize(categories)) ShowCategory(&categories[id]);
}

void ShopController::ShowCategory(const std::string& name) {
    for (const ShopCategory& category : categories) {
        if (category.name == name) return ShowCategory(&category);
    }
}

// Makes `item` the selected one of its category; null stands for the first item of the shop. True
// also when it was selected already, false when its category is unknown or it is locked.
bool ShopController::SelectItem(ShopItem* item) {
    if (!item) item = items.at(0).get();
    const ShopCategory* category = GetCategory(item->categoryName);
    if (!category) {
        ShopLog("Item not found: Can not select");
        return false;
    }
    ShopItem* current = GetSelectedItem(category);
    if (current && current->id == item->id) {
        // A locked item may have taken over the preview, so selecting the current one again brings
        // it back.
        if (canPreviewLockedItems) SetSelectedPreviewItem(current, false);
        return true;
    }
    if (!item->IsUnlocked()) {
        ShopLog("Item `" + item->id + "' is not unlocked: Can not select");
        return false;
    }

    // Recorded before the redraws below, so that GetSelectedItem already gives the new item while
    // they run.
    _selectedItem[category->name] = item;
    item->SetStatus(ShopItemStatus::Selected);
    if (const Ref<ShopItemUI> cell = item->GetShopItemUi()) cell->EnableNewItemNotificationUI(false);
    item->UpdateUI();
    SaveItem(*item);
    if (current) {
        current->SetStatus(ShopItemStatus::Unlocked);
        current->UpdateUI();
        SaveItem(*current);
    }
    DataCache::CacheValue(ItemSelectedKey + category->saveKey, item->id);
    // The preview belongs to the active category, so a choice made in another one, such as a
    // second category restored in OnWake, leaves it alone.
    if (category == GetActiveCategory()) SetSelectedPreviewItem(item, false);

    ShopLog("Selected item: " + item->id);
    ShopAnalyticsEvents::SelectedItem(item->categoryName, item->id);
    EventDispatcher::Trigger(SHOP_ITEM_SELECTED_NOTIFICATION, item->id);
    OnItemSelected.Raise(item->id);
    return true;
}

// An item that is already selected gives true without going through SelectItem, so the preview
// isn't refreshed; an unknown id gives false.
bool ShopController::SelectItem(const std::string& itemId) {
    ShopItem* item = GetItem(itemId);
    return item && (item == GetSelectedItem(item->categoryName) || SelectItem(item));
}

// The default is the first item of the category in list order, so reordering the list can change
// it. It is unlocked without a badge if need be, and a category without items gets no selection.
void ShopController::SelectDefaultItem(const ShopCategory& category) {
    for (const auto& item : items) {
        if (item->categoryName != category.name) continue;
        if (!item->IsUnlocked()) item->Unlock(false);
        item->Select();
        return SaveItem(*item);
    }
}

// Under a hold only the latest item is remembered, and ReleaseDisplay shows it. Null leaves the
// preview as it is, and so does the item already shown unless `force` is set.
void ShopController::SetSelectedPreviewItem(ShopItem* item, bool force) {
    if (item && IsDisplayHeld()) {
        _heldPreviewItem = item;
        return;
    }
    if (!item || (item == _previewingItem.Get() && !force)) return;
    // Gives the cell of the former preview its usual look back: a locked one is redrawn through
    // UpdateUI, and another is set to the unlocked look only if the selected item has a view of
    // its own.
    if (const Ref<ShopItemUI> previous = _previewingItem ? _previewingItem->GetShopItemUi() : nullptr) {
        if (_previewingItem->Status() == ShopItemStatus::Locked) {
            previous->UpdateUI();
        } else if (useDifferentViewForSelectedItem) {
            previous->AutoSetUIForState(ShopItemStatus::Unlocked);
        }
    }
    // A locked item is drawn in the unlocked look, so the preview shows what it would be like;
    // other statuses are passed on unchanged.
    const ShopItemStatus status = item->Status();
    StartRendering(*item, status == ShopItemStatus::Locked ? ShopItemStatus::Unlocked : status,
                   SelectedItemPreviewImage, SelectedItemNameText, SelectedItemNameDescription);
    _previewingItem = item;
}

void ShopController::StartRendering(const ShopItem& item, ShopItemStatus status, const Ref<Image>& image,
                                    const Ref<Text>& nameText, const Ref<Text>& descriptionText) {
    if (const Ref<ShopItemUI> cell = item.GetShopItemUi())
        cell->SetUIForState(status, image, nameText, descriptionText);
}

void ShopController::ClickedLocked(ShopItem& item) {
    if (canPreviewLockedItems) SetSelectedPreviewItem(&item, false);
    EventDispatcher::Trigger(LOCKED_SHOP_ITEM_CLICKED_NOTIFICATION, item.id);
    OnLockedItemClicked.Raise(item.id);
}

// Returns true only when Unlock reports success, so notifying and saving are skipped for null or a
// refusal. UnlockRandomItemButton relies on the result to know whether there is a prize.
bool ShopController::UnlockItem(ShopItem* item, bool displayNotificationUI) {
    if (!item || !item->Unlock(displayNotificationUI)) return false;
    EventDispatcher::Trigger(SHOP_ITEM_UNLOCKED_NOTIFICATION, item->id);
    SaveItem(*item);
    return true;
}

bool ShopController::UnlockItem(const std::string& itemId, bool displayNotificationUI) {
    return UnlockItem(GetItem(itemId), displayNotificationUI);
}

bool ShopController::IsItemUnlocked(const ShopItem* item) const {
    return item && item->Status() == ShopItemStatus::Unlocked;
}

void ShopController::UnlockAllItems() {
    for (const auto& item : items) item->Unlock(false);
    RebuildUI();
}

void ShopController::LockAllItems() {
    for (const auto& item : items) item->Lock();
    RebuildUI();
}

// Fills only references that are still empty, so ones set beforehand win over those of the canvas.
// Inactive canvases are searched too, as the shop may be closed at this point, and the first one
// that IsSceneObject accepts is taken.
void ShopController::UpdateRefs() {
    for (ShopViewCanvasReferencer* canvas : Scenes::FindAll<ShopViewCanvasReferencer>(Search::IncludeInactive)) {
        if (!shopViewCanvas && SceneObjectExtensions::IsSceneObject(&canvas->Owner())) shopViewCanvas = canvas;
    }
    if (!shopViewCanvas) return;
    const auto fill = [](auto& own, const auto& canvases) {
        if (!own) own = canvases;
    };
    fill(NbItemsUnlockedText, shopViewCanvas->NbItemsUnlockedText);
    fill(SelectedItemNameText, shopViewCanvas->SelectedItemNameText);
    fill(SelectedItemNameDescription, shopViewCanvas->SelectedItemNameDescription);
    fill(SelectedItemPreviewImage, shopViewCanvas->SelectedItemPreviewImage);
    fill(SelectedItemPreviewAnimator, shopViewCanvas->SelectedItemPreviewAnimator);
    fill(SelectedItemPreviewRenderTexture, shopViewCanvas->SelectedItemPreviewRenderTexture);
    fill(shopItemUi, shopViewCanvas->shopItemUi);
}

// Forgets the active category, so the first one counts as active again. If there is no canvas or
// BuildViews returns false, no resizing is started and no event goes out.
void ShopController::CreateItemsUI(bool forceDestroyAllItems) {
    _activeCategory.clear();
    if (!shopViewCanvas || !BuildViews(*this, forceDestroyAllItems)) return;
    StartRoutine(AutoAdjustCellSizeRoutine());
    EventDispatcher::Trigger(SHOP_CELLS_FILLED_NOTIFICATION);
    OnShopCellsCreated.Raise();
}

// Without updateAllItems only the counter is rewritten, for example to `7/20`, and the events are
// sent; the items are not asked to redraw.
void ShopController::UpdateShopUI(bool updateAllItems) {
    if (IsDisplayHeld()) return;  // Its release updates everything.
    ShopLog(fmt::format("Updating global UI (updateAllItems = {})", updateAllItems ? "True" : "False"));
    if (updateAllItems) {
        for (const auto& item : items) item->UpdateUI();
    }
    if (NbItemsUnlockedText) NbItemsUnlockedText->SetText(fmt::format("{}/{}", GetNbUnlockedItems(), items.size()));
    EventDispatcher::Trigger(SHOP_UI_UPDATED_NOTIFICATION);
    OnShopUIUpdate.Raise();
}

void ShopController::AutoAdjustCellSize() const {
    for (auto* grid : shopViewCanvas->Owner().GetComponentsInChildren<AdjustGridLayoutCellSize>()) {
        grid->UpdateCellSize();
    }
}

Routine ShopController::AutoAdjustCellSizeRoutine() const {
    co_await NextFrame();
    AutoAdjustCellSize();
}

void ShopController::OnWake() {
    std::erase_if(items, [](const auto& item) { return !item || item->id.empty(); });
    UpdateRefs();
    CreateItemsUI(false);
    for (const ShopCategory& category : categories) RestoreSelection(category);
    _isInitialized = true;
    OnShopInitialized.Raise();
}

void ShopController::OnEnable() {
    if (const ShopCategory* category = GetActiveCategory(); category && category->instance) {
        category->instance->pageTitleText->SetText(GetCurrentPageName());
    }
    // While the flag is set the update is skipped; it is cleared here, so later enablings do
    // refresh the shop.
    if (!std::exchange(_firstEnable, false)) UpdateShopUI();
}

// Compares addresses, so `category` must be an element of `categories`, as it is in OnWake. The
// stored item is tried first, and only if nothing is selected yet.
void ShopController::RestoreSelection(const ShopCategory& category) {
    ShopItem* stored = GetItem(DataCache::GetValue(ItemSelectedKey + category.saveKey, "").Value());
    if (stored && GetCategory(stored->categoryName) == &category && !GetSelectedItem(&category)) SelectItem(stored);
    // What was stored may be gone, locked or in another category by now.
    if (!GetSelectedItem(&category)) SelectDefaultItem(category);
}

void ShopController::ReleaseDisplay() {
    // With two holds the first release leaves 1 and changes nothing. UpdateShopUI has to come
    // after the count reaches 0, since it returns early before that.
    if (--_displayHolds > 0) return;
    UpdateShopUI(true);
    // Forced, because the item may be in the preview already with the look it had before it was
    // unlocked. The field is emptied as it is read, so a later release does not show the item
    // again.
    if (const Ref<ShopItem> item = std::exchange(_heldPreviewItem, nullptr)) SetSelectedPreviewItem(item.Get(), true);
}

void ShopController::RebuildUI() {
    UpdateRefs();
    CreateItemsUI(false);
    UpdateShopUI();
}

}  // namespace Dravix::Shop
