/*
 * Adds typed access to skins and an open state to the base shop. A random unlock goes from the
 * list of locked skins on a page, through the draw, to the unlock itself. Opening and closing both
 * run the base class first, then set the flag, then raise the game event. Work on cells and pages
 * is left to routines that wait a frame.
 */
#include "game/skins/sub_shop_controller.h"

#include "engine/reflect/type_builder.h"
#include "game/extension_methods.h"
#include "game/game_events.h"
#include "game/skins/sub_shop_item.h"

namespace Game {

using namespace Engine;
using Dravix::Shop::ShopItem;

void SubShopController::Describe(TypeBuilder<SubShopController>& type) {
    type.Base<ShopController>().Property("IsOpen", &SubShopController::IsOpen);
}

Ref<SubShopController> SubShopController::Instance() {
    const Ref<ShopController> shop = ShopController::Instance();
    return shop ? &dynamic_cast<SubShopController&>(*shop) : nullptr;
}

SubShopItem* SubShopController::GetSubShopItem(const std::string& id) const {
    ShopItem* item = GetItem(id);
    return item ? &dynamic_cast<SubShopItem&>(*item) : nullptr;
}

std::vector<SubShopItem*> SubShopController::GetAllSubShopItem() const {
    std::vector<SubShopItem*> skins;
    for (const auto& item : items) skins.push_back(GetSubShopItem(item->id));
    return skins;
}

// An empty list shows up here as null and is logged as an error, so a caller that expects it can
// ask HasUnlockableSkinsLeft first.
ShopItem* SubShopController::GetRandomUnlockableSkin(int pageIndex) const {
    ShopItem* skin = ExtensionMethods::RandomElement(LockedSkinsOn(pageIndex));
    if (!skin) Log::Error("There is no item to unlock");
    return skin;
}

ShopItem* SubShopController::UnlockRandomSkin(int pageIndex) const {
    ShopItem* skin = GetRandomUnlockableSkin(pageIndex);
    if (!skin) return nullptr;
    // Being locked is not enough, as an item can still refuse. No other skin is drawn then, so a
    // non-null answer means that this call unlocked it.
    if (!skin->CanUnlock()) {
        Log::Error("Cannot unlock SubShopItem " + (skin->name.empty() ? skin->id : skin->name));
        return nullptr;
    }
    skin->Unlock(true);
    return skin;
}

void SubShopController::OpenShop() {
    ShopController::OpenShop();
    // Set before the event is raised, so that a listener that asks IsOpen gets true.
    _isOpen = true;
    GameEvents::Get().OnOpenShop.Raise();
    StartRoutine(UpdateCellSizes());
}

void SubShopController::OpenShopOnPage(int page) {
    OpenShop();
    // Without MultiPages the shop still opens, and the page is ignored.
    if (MultiPages) StartRoutine(ShowPageSoon(page));
}

void SubShopController::CloseShop() {
    ShopController::CloseShop();
    _isOpen = false;
    GameEvents::Get().OnCloseShop.Raise();
}

// The pointers are borrowed from items and must not be deleted.
std::vector<ShopItem*> SubShopController::LockedSkinsOn(int pageIndex) const {
    std::vector<ShopItem*> locked;
    for (const auto& item : items) {
        if (item->pageIndex == pageIndex && !item->IsUnlocked()) locked.push_back(item.get());
    }
    return locked;
}

Routine SubShopController::UpdateCellSizes() const {
    co_await NextFrame();
    co_await AutoAdjustCellSizeRoutine();
}

Routine SubShopController::ShowPageSoon(int page) {
    co_await NextFrame();
    ShowPage(page);
}

}  // namespace Game
