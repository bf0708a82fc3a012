#pragma once

#include <functional>

#include "shop/items/generic_shop_item.h"

namespace Engine {
struct Type;
}  // namespace Engine

namespace Dravix::Shop {

/// The kind of item that a `ShopController` lists: a picture, and a way to unlock it that follows from its type.
class ShopItem : public ShopItem2D {
public:
    static void Describe(Engine::TypeBuilder<ShopItem>& builder);

    bool Select() override;
    void ClickedLocked() override;
    /// Its class and its fields.
    std::string ToString() const override;

    using GenericShopItem::WatchRewarded;
    /// `onSuccess` runs only if the ad pays.
    Engine::Promise<bool> WatchRewarded(std::function<void()> onSuccess) const;
    void OpenSocial() const;
    /// Always rejects: this build has no purchases.
    static Engine::Promise<bool> BuyProduct(const std::string& bundle);

    const std::shared_ptr<Engine::Sprite>& GetSpriteFor(ShopItemStatus status) const;
    Engine::Color GetSpriteColorFor(ShopItemStatus status) const;
    bool ShouldEnable2DImageFor(ShopItemStatus status) const { return GetSpriteFor(status) != nullptr; }
    const std::shared_ptr<Engine::Sprite>& GetSprite() const { return GetSpriteFor(Status()); }
    Engine::Color GetSpriteColor() const { return GetSpriteColorFor(Status()); }
    bool ShouldEnable2DImage() const { return ShouldEnable2DImageFor(Status()); }

    /// A new item of that type with this one's fields. Throws for a type that is no `ShopItem`.
    std::shared_ptr<ShopItem> ToType(const Engine::Type& target) const;

private:
    void CountWatchedAd();
};

}  // namespace Dravix::Shop
