#pragma once

#include "engine/content/template.h"
#include "shop/items/shop_item.h"
#include "shop/views/shop_item_ui.h"

namespace Game {

class SubShopItemUI;

/// A skin: a shop item with a model for the ball.
class SubShopItem final : public Dravix::Shop::ShopItem {
public:
    static void Describe(Engine::TypeBuilder<SubShopItem>& builder);

    Engine::Template<> ballModelTemplate;

    /// Throws when it has no cell, or one of another class.
    SubShopItemUI& GetSubShopItemUI() const;
};

/// The cell of a skin.
class SubShopItemUI final : public Dravix::Shop::ShopItemUI {
public:
    static void Describe(Engine::TypeBuilder<SubShopItemUI>& type);

    SubShopItem* GetSubShopItem() const { return dynamic_cast<SubShopItem*>(Item()); }
};

}  // namespace Game
