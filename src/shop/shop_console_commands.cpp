/*
 * Implements the console commands that unlock, lock or set shop items. They reach the shop through
 * StockedShop and quietly do nothing when it returns null, so they can be run in a scene without a
 * shop.
 */
#include "shop/shop_console_commands.h"

#include "engine/reflect/type_builder.h"
#include "shop/shop_controller.h"

namespace Dravix::Shop {
namespace {

using namespace Engine;

/// Null when there is no shop, or it has no items.
ShopController* StockedShop() {
    ShopController* shop = ShopController::Instance().Get();
    return shop && !shop->items.empty() ? shop : nullptr;
}

}  // namespace

void ShopUnlockAllItemsConsoleCommand::Describe(TypeBuilder<ShopUnlockAllItemsConsoleCommand>& type) {
    type.Base<Command>()
        .Attribute(kMenuPath, "Shop/Unlock All")
        .Field("markItemsAsNew", &ShopUnlockAllItemsConsoleCommand::markItemsAsNew);
}

void ShopUnlockAllItemsConsoleCommand::Execute() {
    const ShopController* shop = StockedShop();
    if (!shop) return;
    for (const auto& item : shop->items) item->Unlock(markItemsAsNew);
}

void ShopLockAllItemsConsoleCommand::Describe(TypeBuilder<ShopLockAllItemsConsoleCommand>& type) {
    type.Base<Command>().Attribute(kMenuPath, "Shop/Lock All");
}

void ShopLockAllItemsConsoleCommand::Execute() {
    ShopController* shop = StockedShop();
    if (!shop) return;
    for (const ShopCategory& category : shop->categories) shop->SelectDefaultItem(category);
    // subspan(1) needs at least one element, which StockedShop has made sure of.
    for (const auto& item : std::span(shop->items).subspan(1)) item->Lock();
}

void ShopSetItemConsoleCommand::Describe(TypeBuilder<ShopSetItemConsoleCommand>& type) {
    type.Base<Command>()
        .Attribute(kMenuPath, "Shop/Set Item")
        .Field("status", &ShopSetItemConsoleCommand::status)
        .Field("itemId", &ShopSetItemConsoleCommand::itemId);
}

std::vector<std::string> ShopSetItemConsoleCommand::GetSkinsIds() {
    std::vector<std::string> ids;
    // The ids are read at the time of the call, in the order of the shop's list; without a stocked
    // shop the result is empty.
    if (const ShopController* shop = StockedShop()) {
        for (const auto& item : shop->items) ids.push_back(item->id);
    }
    return ids;
}

void ShopSetItemConsoleCommand::Execute() {
    const ShopController* shop = StockedShop();
    // An itemId that matches nothing leaves null here, and the command ends without a change.
    ShopItem* item = shop ? shop->GetItem(itemId) : nullptr;
    if (!item) return;
    switch (status) {
        case ShopItemStatus::Locked: item->Lock(); break;
        case ShopItemStatus::Unlocked: item->Unlock(true); break;
        case ShopItemStatus::Selected:
            // Unlocks first, in the order SelectDefaultItem also uses, because
            // ShopController::SelectItem turns down a locked item.
            item->Unlock(true);
            item->Select();
            break;
    }
}

std::vector<std::any> ShopSetItemConsoleCommand::Choices(const std::string& varName) const {
    if (varName == "status") return {ShopItemStatus::Locked, ShopItemStatus::Unlocked, ShopItemStatus::Selected};
    // Whatever other name is asked for gets the item ids, each wrapped as a std::string in its
    // std::any.
    const std::vector<std::string> ids = GetSkinsIds();
    return std::vector<std::any>(ids.begin(), ids.end());
}

}  // namespace Dravix::Shop
