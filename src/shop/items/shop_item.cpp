/*
 * Gives an item its behaviour in the shop: selecting goes to the controller, and a click while it
 * is locked is handled according to the item's type. Ads and page visits lead to `Unlock` through
 * callbacks. The sprite and colour getters depend on the status passed in, and reflection serves
 * to print an item and to copy it into another type.
 */
#include "shop/items/shop_item.h"

#include "ads/monetization_manager.h"
#include "engine/content/resources.h"
#include "engine/reflect/type_builder.h"
#include "platform/browser.h"
#include "shell/core/log/shell_log.h"
#include "shell/core/reflection/introspection_extensions.h"
#include "shell/core/runtime/sequence.h"
#include "shop/items/shop_social_pages.h"
#include "shop/shop_controller.h"

namespace Dravix::Shop {

using namespace Engine;
using namespace Shell;

namespace {

constexpr float kSocialUnlockDelay = 0.5f;  // Seconds.

std::vector<ClassFieldsData> FieldsOf(const ShopItem& item) {
    return IntrospectionExtensions::GetPublicFields(Reflect(const_cast<ShopItem&>(item)), {.declaredOnly = true});
}

}  // namespace

void ShopItem::Describe(TypeBuilder<ShopItem>& builder) {
    builder.Base<ShopItem2D>();
}

bool ShopItem::Select() {
    return GetShopController()->SelectItem(this);
}

void ShopItem::ClickedLocked() {
    // The callbacks may run after this method has returned, so they hold the item through a `Ref`.
    const Ref<ShopItem> self = this;
    switch (type) {
        case ShopItemType::Normal: GetShopController()->ClickedLocked(*this); break;
        case ShopItemType::Rewarded: WatchRewarded([self] { self->Unlock(false); }); break;
        case ShopItemType::MultiRewarded: WatchRewarded([self] { self->CountWatchedAd(); }); break;
        case ShopItemType::Social:
            OpenSocial();
            Sequence::Run([self] { self->Unlock(true); }, kSocialUnlockDelay);
            break;
        case ShopItemType::Premium: ShellLog::LogError(LogSource::Shop, "KV_IAP disabled!"); break;
    }
}

std::string ShopItem::ToString() const {
    std::string text = Reflect(const_cast<ShopItem&>(*this)).type->name + "\n{\n";
    for (const ClassFieldsData& field : FieldsOf(*this)) text += '\t' + field.ToString() + '\n';
    return text + '}';
}

Promise<bool> ShopItem::WatchRewarded(std::function<void()> onSuccess) const {
    return Ads::MonetizationManager::Instance().DisplayRewarded("shop_" + id, std::move(onSuccess), true);
}

void ShopItem::OpenSocial() const {
    const auto pages = Resources::LoadOrDefault<ShopSocialPages>("Shop/SocialPages");
    // The scheme is added here, so the stored addresses must come without one.
    Service<Platform::Browser>().OpenUrl("https://" + pages->AddressOf(socialNetwork));
}

Promise<bool> ShopItem::BuyProduct(const std::string& /*bundle*/) {
    return Promise<bool>::Rejected(std::runtime_error("KV_IAP disabled"));
}

// Returns a reference to the item's own pointer, so the item must outlive its use. With
// `useLockedSprite` set, a locked item gets `lockedSprite` even if that is null.
const std::shared_ptr<Sprite>& ShopItem::GetSpriteFor(ShopItemStatus status) const {
    if (status == ShopItemStatus::Locked && useLockedSprite) return lockedSprite;
    if (status == ShopItemStatus::Selected && useSelectedSprite) return selectedSprite;
    return previewImage;
}

// Follows the same flags as `GetSpriteFor`, so a colour goes with its sprite.
Color ShopItem::GetSpriteColorFor(ShopItemStatus status) const {
    if (status == ShopItemStatus::Locked && useLockedSprite) return spriteLockedColor;
    if (status == ShopItemStatus::Selected && useSelectedSprite) return SpriteSelectedColor;
    return spriteColor;
}

std::shared_ptr<ShopItem> ShopItem::ToType(const Type& target) const {
    if (!target.IsA(typeid(ShopItem))) {
        throw std::invalid_argument("Converting type \"ShopItem\" to type \"" + target.name + "\" is not supported.");
    }
    auto copy = target.Create<ShopItem>();
    for (const ClassFieldsData& field : FieldsOf(*this)) {
        // Fields without a value are skipped and keep the default of the new object.
        if (field.GetValue().has_value()) {
            IntrospectionExtensions::SetFieldValue(Reflect(*copy), field.name, field.GetValue());
        }
    }
    return copy;
}

void ShopItem::CountWatchedAd() {
    // With 2 left, an ad stores 1. With 1 left, it stores 0 and unlocks, as the test uses the
    // count from before. `std::max` keeps the stored count from going below 0.
    const int remaining = GetRemainingRewardedToUnlock();
    SetRemainingRewardedToUnlock(std::max(remaining, 1) - 1);
    if (remaining <= 1) Unlock(false);
}

}  // namespace Dravix::Shop
