#pragma once

#include <cstdint>

namespace Engine {

/// A stream of chance that is the same for the same seed on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Bits();

    /// Uniform in [0, 1).
    float Value();

    /// Uniform in [min, max).
    float Range(float min, float max);

    /// Uniform from `min` up to but not including `max`, and `min` when that is empty.
    int Range(int min, int max);

private:
    std::uint64_t _state;
};

/// The run's chance, for whatever decides something.
RandomStream& Random();

/// Chance for what is only for show, such as particles and shakes. Drawing from it cannot change the game.
RandomStream& CosmeticRandom();

}  // namespace Engine
