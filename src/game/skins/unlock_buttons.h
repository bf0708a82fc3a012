#pragma once

#include <vector>

#include "shop/roulette/unlock_random_rewarded_item_button.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Game {

/// The roulette that `UnlockRandomItemCoins` pays for.
class SubUnlockRandomItemButton final : public Dravix::Shop::UnlockRandomItemButton {
public:
    static void Describe(Engine::TypeBuilder<SubUnlockRandomItemButton>& type);
};

/// The roulette that an ad pays for.
class SubUnlockRandomRewardedItemButton final : public Dravix::Shop::UnlockRandomRewardedItemButton {
public:
    static void Describe(Engine::TypeBuilder<SubUnlockRandomRewardedItemButton>& type);
};

/// Sells a turn of the roulette on its object for coins, at a price that rises with each purchase.
class UnlockRandomItemCoins final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UnlockRandomItemCoins>& type);

    /// The purchases so far.
    static int SkinPricesIndex();

    Engine::Ref<Engine::Text> unlockButtonText;
    std::vector<int> skinPrices;  ///< The last one repeats.

    int SkinPrice() const;
    void OnClickedUnlockItem() const;

private:
    void OnStart() override { ShowPrice(); }

    void ShowPrice() const;
};

}  // namespace Game
