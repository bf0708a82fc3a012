#pragma once

#include <string>

#include "engine/scene/component.h"
#include "shop/items/shop_enums.h"

namespace Engine {
class Animator;
class Image;
class RawImage;
class Text;
}  // namespace Engine

namespace Dravix::Ads {
class InAppPurchasePriceTextSetter;
}  // namespace Dravix::Ads

namespace Dravix::Shop {

class ShopController;
class ShopItem;

/// The cell of one item. Any of its parts may be left out.
class ShopItemUI : public Engine::Component {
public:
    using Holder = Engine::Ref<Engine::SceneObject>;

    static void Describe(Engine::TypeBuilder<ShopItemUI>& type);

    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::Text> descriptionText;
    Engine::Ref<Engine::Image> previewImage;
    Engine::Ref<Engine::Animator> CellItemPreviewAnimator;  ///< Without it, a badge stays until the item is selected.
    Engine::Ref<Engine::RawImage> rawImageToDrawTexture;    ///< For a 3D preview.

    // Each is active only in its state.
    Holder LockedUIHolder;
    Holder UnlockedUIHolder;
    Holder SelectedUIHolder;
    Holder RewardedLockedUIHolder;
    Holder MultiRewardedLockedUIHolder;
    Holder PremiumLockedUIHolder;
    Holder DravixLockedUIHolder;
    Holder FacebookLockedUIHolder;
    Holder TwitterLockedUIHolder;
    Holder InstagramLockedUIHolder;
    Holder YoutubeLockedUIHolder;

    Engine::Ref<Engine::Text> multiRewardedCountText;
    Engine::Ref<Ads::InAppPurchasePriceTextSetter> premiumTextPrice;
    Holder notificationUIImage;             ///< The badge of a new item.
    Holder randomUnlockAnimationIndicator;  ///< The roulette's light.
    std::string linkedItemId;

    /// The item that was set, or else the one of `linkedItemId`, or null.
    ShopItem* Item() const;
    virtual void SetItem(ShopItem& item);
    Engine::Ref<ShopController> GetShopController() const;
    void SetShopController(Engine::Ref<ShopController> controller) { _shopController = std::move(controller); }
    bool isVisibleonUI() const;

    virtual void OnClick();
    bool SelectItem();
    bool UnlockItem() const { return UnlockItem(false); }
    bool UnlockItem(bool displayNotif) const;

    /// Takes note that the player has seen the new item.
    virtual void AnimateUnlock(const Engine::Animator* animator, const Engine::Animator* animator3D);
    virtual void EnableNewItemNotificationUI(bool enable);
    virtual void EnableRandomAnimationIndicator(bool enable);

    /// Does nothing while the shop holds its display.
    virtual void UpdateUI();
    virtual void AutoSetUIForState(ShopItemStatus itemStatus);
    /// Shows its item in these, which need not be its own.
    virtual void SetUIForState(ShopItemStatus itemStatus, const Engine::Ref<Engine::Image>& image,
                               const Engine::Ref<Engine::Text>& newNameText,
                               const Engine::Ref<Engine::Text>& newDescriptionText);
    void SetPreviewImageState(ShopItemStatus status, const Engine::Ref<Engine::Image>& image) const;

protected:
    void OnEnable() override { StartRoutine(ShowBadge()); }

private:
    Engine::Routine ShowBadge();
    void ShowHolders(const ShopItem& item, ShopItemStatus status) const;

    Engine::Ref<ShopItem> _item;
    mutable Engine::Ref<ShopController> _shopController;
};

}  // namespace Dravix::Shop
