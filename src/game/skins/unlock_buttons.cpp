/*
 * Sells turns of the roulette for coins. The price is picked from a list by the number of
 * purchases, which is kept in the preferences, so it carries over between runs. A click checks the
 * balance and the roulette first, and only then starts the roll, takes the coins, counts the
 * purchase and refreshes the button.
 */
#include "game/skins/unlock_buttons.h"

#include <fmt/core.h>

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "game/game_events.h"
#include "game/inventory_manager.h"
#include "shell/core/collections/list_extensions.h"
#include "shell/core/utilities/stored_count.h"

namespace Game {

using namespace Engine;

namespace {

constexpr const char* kPurchasesKey = "SkinPricesIndex";

}  // namespace

void SubUnlockRandomItemButton::Describe(TypeBuilder<SubUnlockRandomItemButton>& type) {
    type.Base<UnlockRandomItemButton>();
}

void SubUnlockRandomRewardedItemButton::Describe(TypeBuilder<SubUnlockRandomRewardedItemButton>& type) {
    type.Base<UnlockRandomRewardedItemButton>();
}

void UnlockRandomItemCoins::Describe(TypeBuilder<UnlockRandomItemCoins>& type) {
    type.Field("unlockButtonText", &UnlockRandomItemCoins::unlockButtonText)
        .Field("skinPrices", &UnlockRandomItemCoins::skinPrices)
        .Method("OnClickedUnlockItem", &UnlockRandomItemCoins::OnClickedUnlockItem);
}

int UnlockRandomItemCoins::SkinPricesIndex() {
    return Dravix::Shell::StoredCount(kPurchasesKey);
}

int UnlockRandomItemCoins::SkinPrice() const {
    return Dravix::Shell::ListExtension::ClampElement(skinPrices, SkinPricesIndex());
}

void UnlockRandomItemCoins::OnClickedUnlockItem() const {
    const int coins = InventoryManager::CoinAmount();
    const int price = SkinPrice();
    if (coins < price) {
        return Log::Warning(fmt::format("Not enough money to buy skin. Money: {0}, Price: {1}", coins, price));
    }
    auto* roulette = Owner().GetComponent<Dravix::Shop::UnlockRandomItemButton>();
    // These checks come before the payment, so a click during a roll, or with nothing left to win,
    // costs nothing.
    if (!roulette || roulette->IsRolling() || roulette->GetUnlockableItems().empty()) return;

    roulette->Onclick();
    InventoryManager::SetCoinAmount(coins - price);
    // The new count must be stored before ShowPrice, which reads it back. With prices 100 and 200,
    // the first purchase costs 100 and the button then shows 200, where it stays.
    Preferences::SetInt(kPurchasesKey, SkinPricesIndex() + 1);
    ShowPrice();
    GameEvents::Get().OnSkinUnlocked.Raise();
}

void UnlockRandomItemCoins::ShowPrice() const {
    unlockButtonText->SetText(std::to_string(SkinPrice()));
}

}  // namespace Game
