/*
 * Keeps the coin balance under one stored key, and raises an event with the new amount after each
 * write.
 */
#include "game/inventory_manager.h"

#include "game/game_events.h"
#include "shell/core/utilities/stored_count.h"

namespace Game {

using namespace Engine;

int InventoryManager::CoinAmount() {
    return Dravix::Shell::StoredCount("CoinAmount");
}

void InventoryManager::SetCoinAmount(int amount) {
    Preferences::SetInt("CoinAmount", amount);
    GameEvents::Get().OnCoinAmountChanged.Raise(amount);
}

}  // namespace Game
