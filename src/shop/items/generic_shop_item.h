#pragma once

#include <memory>
#include <string>

#include "engine/content/asset.h"
#include "engine/core/color.h"
#include "engine/core/promise.h"
#include "engine/core/ref.h"
#include "engine/reflect/describe.h"
#include "shop/items/shop_enums.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Dravix::Shop {

class ShopController;
class ShopItemUI;
struct ShopCategory;

/// Something that a shop offers. It holds no state: that is in the data cache, under its id, and in the controller.
class GenericShopItem : public Engine::Asset {
public:
    static constexpr const char* ItemUnlockedKey = "DravixShopItemUnlocked-";
    static constexpr const char* ItemRemainingrewardedKey = "DravixShopItemRemainingRewarded-";
    static constexpr const char* ShowUnlockNotificationUIKey = "DravixShopShowUnlockNotificationUI-";

    static void Describe(Engine::TypeBuilder<GenericShopItem>& builder);

    std::string id;
    std::string itemName;
    std::string description;
    std::shared_ptr<Engine::Sprite> previewImage;
    Engine::Color spriteColor = Engine::kWhite;
    Engine::Color spriteLockedColor = Engine::kWhite;
    Engine::Color SpriteSelectedColor = Engine::kWhite;
    bool useLockedSprite = false;
    std::shared_ptr<Engine::Sprite> lockedSprite;
    bool useSelectedSprite = false;
    std::shared_ptr<Engine::Sprite> selectedSprite;
    int pageIndex = 0;  ///< From 0, within its category.
    ShopItemType type{};
    ShopItemSocialNetwork socialNetwork{};
    int nbRewarded = 2;  ///< The ads that a MultiRewarded item takes.
    std::string iAPBundleId;
    std::string categoryName = "Main";

    ShopItemStatus Status() const;
    /// Any but `Locked` stores that it is unlocked. Only `Lock` takes that back.
    void SetStatus(ShopItemStatus status) const;

    /// Both are looked up if the controller has not set them, and may be null.
    Engine::Ref<ShopController> GetShopController() const;
    Engine::Ref<ShopItemUI> GetShopItemUi() const;
    void SetShopController(Engine::Ref<ShopController> controller) { _shopController = std::move(controller); }
    void SetShopItemUi(Engine::Ref<ShopItemUI> cell) { _shopItemUi = std::move(cell); }

    /// The stored flag behind its cell's badge.
    bool IsNewlyUnlocked() const;
    void SetNewlyUnlocked(bool isNew) const;
    void ForgetNewlyUnlocked() const;

    virtual ShopCategory* GetCategory() const;
    virtual void OnClick();
    /// True also when it was unlocked already.
    virtual bool Unlock(bool displayNotificationUI);
    /// A selected item first gives way to its category's default. That one itself stays selected.
    virtual bool Lock();
    virtual bool CanUnlock() const { return true; }
    virtual bool IsUnlocked() const;
    virtual bool Select() = 0;
    virtual void ClickedLocked() = 0;
    virtual void UpdateUI();
    virtual Engine::Promise<bool> WatchRewarded(const std::string& source);
    virtual int GetRemainingRewardedToUnlock() const;
    virtual void SetRemainingRewardedToUnlock(int value);
    virtual std::string ToString() const { return id; }

private:
    mutable Engine::Ref<ShopItemUI> _shopItemUi;
    mutable Engine::Ref<ShopController> _shopController;
};

/// An item that is shown as a picture.
class ShopItem2D : public GenericShopItem {
public:
    static void Describe(Engine::TypeBuilder<ShopItem2D>& builder);
};

}  // namespace Dravix::Shop
