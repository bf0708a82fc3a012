/*
 * Holds four social addresses, named for the reflection builder, and picks one for a given
 * network.
 */
#include "shop/items/shop_social_pages.h"

#include "engine/reflect/type_builder.h"

namespace Dravix::Shop {

void ShopSocialPages::Describe(Engine::TypeBuilder<ShopSocialPages>& type) {
    type.Field("website", &ShopSocialPages::website)
        .Field("facebook", &ShopSocialPages::facebook)
        .Field("twitter", &ShopSocialPages::twitter)
        .Field("instagram", &ShopSocialPages::instagram);
}

std::string ShopSocialPages::AddressOf(ShopItemSocialNetwork network) const {
    switch (network) {
        case ShopItemSocialNetwork::Dravix:
        case ShopItemSocialNetwork::Youtube: return website;
        case ShopItemSocialNetwork::Facebook: return facebook;
        case ShopItemSocialNetwork::Twitter: return twitter;
        case ShopItemSocialNetwork::Instagram: return instagram;
    }
    // A value that matches no case above gives an empty string, so a caller that needs an address
    // has to test for that.
    return {};
}

}  // namespace Dravix::Shop
