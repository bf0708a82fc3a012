/*
 * Describes the skin and its cell to the type builder, and narrows an item's cell to the skin's
 * own cell class with a checked cast.
 */
#include "game/skins/sub_shop_item.h"

#include "engine/reflect/type_builder.h"

namespace Game {

void SubShopItem::Describe(Engine::TypeBuilder<SubShopItem>& builder) {
    builder.Base<ShopItem>().Field("ballModelTemplate", &SubShopItem::ballModelTemplate);
}

SubShopItemUI& SubShopItem::GetSubShopItemUI() const {
    return dynamic_cast<SubShopItemUI&>(*GetShopItemUi());
}

void SubShopItemUI::Describe(Engine::TypeBuilder<SubShopItemUI>& type) {
    type.Base<ShopItemUI>();
}

}  // namespace Game
