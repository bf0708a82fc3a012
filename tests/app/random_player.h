#pragma once

#include "driver/golfer.h"
#include "engine/core/random.h"

namespace Testing {

/// Does to the game whatever a player might, in an order that follows from a seed.
class RandomPlayer {
public:
    RandomPlayer(Holmira::Golfer& game, std::uint64_t seed) : _game(game), _chance(seed) {}

    /// One touch, shot, tap, pause, stay in the background or restart.
    void Act();

    /// Closes whatever is open, and plays stored shots until a level is won. Throws when it is stuck.
    void WinALevel();

private:
    Engine::Vector2 AnyPoint();
    /// False when there is nothing that stands between the player and the next shot.
    bool CloseSomething();
    /// False when the game would not take the shot.
    bool TryToSolve(int shotNumber);

    Holmira::Golfer& _game;
    Engine::RandomStream _chance;
};

}  // namespace Testing
