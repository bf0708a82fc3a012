/*
 * Works out an item's state instead of keeping it: `Status` combines the controller's selection
 * for the category with an unlocked flag in the data cache. `Unlock` and `Lock` change that flag
 * and then refresh the shop and the item's cell. The controller and the cell are looked up when
 * first needed and remembered. Subclasses decide through the virtual methods what selecting an
 * item and clicking a locked one do.
 */
#include "shop/items/generic_shop_item.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "shell/core/scene/scene_object_extensions.h"
#include "shell/services/cache/data_cache.h"
#include "shop/shop_analytics_events.h"
#include "shop/shop_controller.h"
#include "shop/shop_log.h"
#include "shop/views/shop_item_ui.h"
#include "shop/views/shop_view_canvas_referencer.h"

namespace Dravix::Shop {

using namespace Engine;
using namespace Shell;

void GenericShopItem::Describe(TypeBuilder<GenericShopItem>& builder) {
    builder.Field("id", &GenericShopItem::id)
        .Field("itemName", &GenericShopItem::itemName)
        .Field("description", &GenericShopItem::description)
        .Field("previewImage", &GenericShopItem::previewImage)
        .Field("spriteColor", &GenericShopItem::spriteColor)
        .Field("spriteLockedColor", &GenericShopItem::spriteLockedColor)
        .Field("SpriteSelectedColor", &GenericShopItem::SpriteSelectedColor)
        .Field("useLockedSprite", &GenericShopItem::useLockedSprite)
        .Field("lockedSprite", &GenericShopItem::lockedSprite)
        .Field("useSelectedSprite", &GenericShopItem::useSelectedSprite)
        .Field("selectedSprite", &GenericShopItem::selectedSprite)
        .Field("pageIndex", &GenericShopItem::pageIndex)
        .Field("type", &GenericShopItem::type)
        .Field("socialNetwork", &GenericShopItem::socialNetwork)
        .Field("nbRewarded", &GenericShopItem::nbRewarded)
        .Field("iAPBundleId", &GenericShopItem::iAPBundleId)
        .Field("categoryName", &GenericShopItem::categoryName);
}

void ShopItem2D::Describe(TypeBuilder<ShopItem2D>& builder) {
    builder.Base<GenericShopItem>();
}

// Selection is tested first and by id, so a selected item reads as `Selected` even when no
// unlocked flag is stored. Without a controller only the flag counts.
ShopItemStatus GenericShopItem::Status() const {
    const Ref<ShopController> shop = GetShopController();
    const ShopItem* selected = shop ? shop->GetSelectedItem(categoryName) : nullptr;
    if (selected && selected->id == id) return ShopItemStatus::Selected;
    return IsUnlocked() ? ShopItemStatus::Unlocked : ShopItemStatus::Locked;
}

// `Selected` selects nothing here: it stores the same flag as `Unlocked`. For the id "hat" the key
// is "DravixShopItemUnlocked-hat".
void GenericShopItem::SetStatus(ShopItemStatus status) const {
    if (status != ShopItemStatus::Locked) DataCache::CacheValue(ItemUnlockedKey + id, true);
}

Ref<ShopController> GenericShopItem::GetShopController() const {
    if (!_shopController) _shopController = Scenes::Find<ShopController>();
    return _shopController;
}

// The cell is found by its `linkedItemId`. A search without a match is not remembered, so the next
// call searches again.
Ref<ShopItemUI> GenericShopItem::GetShopItemUi() const {
    const Ref<ShopController> shop = GetShopController();
    if (_shopItemUi || !shop || !shop->shopViewCanvas) return _shopItemUi;
    for (ShopItemUI* cell : shop->shopViewCanvas->Owner().GetComponentsInChildren<ShopItemUI>()) {
        if (cell->linkedItemId == id) return _shopItemUi = cell;
    }
    return nullptr;
}

bool GenericShopItem::IsNewlyUnlocked() const {
    return DataCache::GetValue(ShowUnlockNotificationUIKey + id, false).ToBool();
}

void GenericShopItem::SetNewlyUnlocked(bool isNew) const {
    DataCache::CacheValue(ShowUnlockNotificationUIKey + id, isNew);
}

void GenericShopItem::ForgetNewlyUnlocked() const {
    DataCache::RemoveOne(ShowUnlockNotificationUIKey + id);
}

// Needs a controller in the scene, unlike `Status`, which does without.
ShopCategory* GenericShopItem::GetCategory() const {
    return GetShopController()->GetCategory(categoryName);
}

void GenericShopItem::OnClick() {
    ShopLog("Item cell clicked: " + id);
    if (Status() == ShopItemStatus::Locked) return ClickedLocked();
    Select();
}

bool GenericShopItem::Unlock(bool displayNotificationUI) {
    // An item that is unlocked already raises no event and shows no badge again.
    if (Status() != ShopItemStatus::Locked) {
        ShopLog("Item already unlocked" + id);
        return true;
    }
    // A subclass can refuse here, while nothing has been stored or shown yet.
    if (!CanUnlock()) {
        ShopLog("Item not unlockable: Can not unlock " + id);
        return false;
    }
    // Stored before the refreshes and the event, so that whoever asks for the status from here on
    // finds the item unlocked.
    SetStatus(ShopItemStatus::Unlocked);
    if (const Ref<ShopItemUI> cell = GetShopItemUi()) {
        cell->EnableNewItemNotificationUI(displayNotificationUI);
        // The player sees it unlock, so the badge waits for the next visit.
        if (cell->Owner().IsActiveInHierarchy()) {
            SceneObjectExtensions::SetActiveIfNeeded(cell->notificationUIImage, false);
        }
    }
    ShopController& shop = *GetShopController();
    shop.UpdateShopUI(false);
    UpdateUI();
    ShopLog("Item Unlocked: " + id);
    ShopAnalyticsEvents::UnlockedItem(id, shop.GetNbUnlockedItems());
    shop.OnItemUnlocked.Raise(id);
    return true;
}

bool GenericShopItem::Lock() {
    const ShopItemStatus status = Status();
    if (status == ShopItemStatus::Locked) {
        ShopLog("Item already locked" + id);
        return true;
    }
    ShopController& shop = *GetShopController();
    if (const ShopCategory* category = GetCategory(); category && status == ShopItemStatus::Selected) {
        shop.SelectDefaultItem(*category);
    }
    // Removing the flag is enough, as `IsUnlocked` reads a missing one as false. The badge's flag
    // goes too, so a locked item is not announced as new.
    DataCache::RemoveOne(ItemUnlockedKey + id);
    ForgetNewlyUnlocked();
    shop.UpdateShopUI(false);
    UpdateUI();
    if (const Ref<ShopItemUI> cell = GetShopItemUi()) cell->EnableNewItemNotificationUI(false);
    return true;
}

bool GenericShopItem::IsUnlocked() const {
    return DataCache::GetValue(ItemUnlockedKey + id, false).ToBool();
}

void GenericShopItem::UpdateUI() {
    if (const Ref<ShopItemUI> cell = GetShopItemUi()) cell->UpdateUI();
}

// Plays no ad at this level: it only reports whether the item is unlocked.
Promise<bool> GenericShopItem::WatchRewarded(const std::string& /*source*/) {
    return Promise<bool>::Resolved(IsUnlocked());
}

// A `Rewarded` item counts 1 until it is unlocked. A `MultiRewarded` one reads its stored count,
// which falls back to `nbRewarded`: 2 by default, then 1 once an ad has been counted.
int GenericShopItem::GetRemainingRewardedToUnlock() const {
    if (type == ShopItemType::Rewarded) return IsUnlocked() ? 0 : 1;
    if (type != ShopItemType::MultiRewarded) return 0;
    return DataCache::GetValue(ItemRemainingrewardedKey + id, nbRewarded).ToInt();
}

void GenericShopItem::SetRemainingRewardedToUnlock(int value) {
    DataCache::CacheValue(ItemRemainingrewardedKey + id, value);
    // The count is stored even when there is no cell to show it.
    const Ref<ShopItemUI> cell = GetShopItemUi();
    if (cell && cell->multiRewardedCountText) cell->multiRewardedCountText->SetText(std::to_string(value));
}

}  // namespace Dravix::Shop
