#pragma once

#include "engine/console/command.h"
#include "shop/items/shop_enums.h"

namespace Dravix::Shop {

/// Unlocks every item of the shop.
class ShopUnlockAllItemsConsoleCommand final : public Engine::Console::Command {
public:
    static void Describe(Engine::TypeBuilder<ShopUnlockAllItemsConsoleCommand>& type);

    bool markItemsAsNew = false;

    void Execute() override;
};

/// Selects each category's default item, and locks every item but the first of the list.
class ShopLockAllItemsConsoleCommand final : public Engine::Console::Command {
public:
    static void Describe(Engine::TypeBuilder<ShopLockAllItemsConsoleCommand>& type);

    void Execute() override;
};

/// Puts one item into a chosen state.
class ShopSetItemConsoleCommand final : public Engine::Console::Command {
public:
    static void Describe(Engine::TypeBuilder<ShopSetItemConsoleCommand>& type);

    static std::vector<std::string> GetSkinsIds();

    ShopItemStatus status = ShopItemStatus::Unlocked;
    std::string itemId;

    void Execute() override;
    std::vector<std::any> Choices(const std::string& varName) const override;
};

}  // namespace Dravix::Shop
