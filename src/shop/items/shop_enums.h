#pragma once

#include "engine/core/enum_names.h"

namespace Dravix::Shop {

enum class ShopItemStatus { Locked, Unlocked, Selected };
inline Engine::EnumNames<ShopItemStatus> NamesOf(ShopItemStatus) {
    return {"Locked", "Unlocked", "Selected"};
}

/// What a click on a locked item does: nothing but a preview, one ad, several ads, a visit to a page, a purchase.
enum class ShopItemType { Normal, Rewarded, MultiRewarded, Social, Premium };
inline Engine::EnumNames<ShopItemType> NamesOf(ShopItemType) {
    return {"Normal", "Rewarded", "MultiRewarded", "Social", "Premium"};
}

/// `Dravix` is the studio's own web site.
enum class ShopItemSocialNetwork { Dravix, Facebook, Twitter, Instagram, Youtube };
inline Engine::EnumNames<ShopItemSocialNetwork> NamesOf(ShopItemSocialNetwork) {
    return {"Dravix", "Facebook", "Twitter", "Instagram", "Youtube"};
}

enum class ShopType { None, Shop2D, Shop2DAnimated, Shop3D, Shop3DAnimated };

}  // namespace Dravix::Shop
