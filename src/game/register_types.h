#pragma once

namespace Game {

/// Lets content name the game's components and assets.
void RegisterTypes();

}  // namespace Game
