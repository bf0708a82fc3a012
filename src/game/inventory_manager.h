#pragma once

#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace Game {

/// Holds the player's coins.
class InventoryManager final : public Engine::Component {
public:
    static int CoinAmount();
    /// Stores the balance and announces it, also when it is unchanged. The caller decides what is affordable.
    static void SetCoinAmount(int amount);
};

/// The kind of asset for things that a player can own. The game has none but coins and skins.
class InventoryItem final : public Engine::Asset {};

}  // namespace Game
