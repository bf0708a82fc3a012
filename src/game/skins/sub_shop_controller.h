#pragma once

#include "shop/shop_controller.h"

namespace Game {

class SubShopItem;

/// The shop of ball skins. It tells the game when it opens and closes, and hands out the skins that are won in play.
class SubShopController final : public Dravix::Shop::ShopController {
public:
    using ShopItem = Dravix::Shop::ShopItem;

    static constexpr int kFreeSkinPage = 1;
    static constexpr int kRewardLevelPage = 2;

    static void Describe(Engine::TypeBuilder<SubShopController>& type);

    /// Null while the app quits. Throws when the shop is of another class.
    static Engine::Ref<SubShopController> Instance();

    /// False already while the closing animation runs.
    bool IsOpen() const { return _isOpen; }

    /// Null for an unknown id. Throws for an item that is no skin.
    SubShopItem* GetSubShopItem(const std::string& id) const;
    std::vector<SubShopItem*> GetAllSubShopItem() const;

    bool HasUnlockableSkinsLeft(int pageIndex) const { return !LockedSkinsOn(pageIndex).empty(); }
    bool HasRewardedSkinsLeft() const { return HasUnlockableSkinsLeft(kFreeSkinPage); }
    /// Both log an error and answer null when there is none.
    ShopItem* GetRandomUnlockableSkin(int pageIndex) const;
    ShopItem* UnlockRandomSkin(int pageIndex) const;

    void OpenShop() override;
    void OpenShopOnPage(int page) override;
    void CloseShop() override;
    void OnShopPageChangeEvent(int i) override { ShopController::OnShopPageChangeEvent(std::max(i, 0)); }

private:
    std::vector<ShopItem*> LockedSkinsOn(int pageIndex) const;
    Engine::Routine UpdateCellSizes() const;
    Engine::Routine ShowPageSoon(int page);

    bool _isOpen = false;
};

}  // namespace Game
