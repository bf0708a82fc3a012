#pragma once

#include <string>

#include "engine/content/asset.h"
#include "engine/reflect/describe.h"
#include "shop/items/shop_enums.h"

namespace Dravix::Shop {

/// Where Social items lead, without the scheme: the resource "Shop/SocialPages".
class ShopSocialPages final : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<ShopSocialPages>& type);

    std::string website;  ///< It also stands in for Youtube.
    std::string facebook;
    std::string twitter;
    std::string instagram;

    std::string AddressOf(ShopItemSocialNetwork network) const;
};

}  // namespace Dravix::Shop
