/*
 * Steps a 64-bit counter, scrambles it, and cuts floats and integers from the resulting bits.
 */
#include "engine/core/random.h"

#include "engine/core/per_run.h"

namespace Engine {

std::uint64_t RandomStream::Bits() {
    // SplitMix64.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomStream::Value() {
    // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24, never 1.
    return static_cast<float>(Bits() >> 40) * 0x1p-24f;
}

float RandomStream::Range(float min, float max) {
    return min + (max - min) * Value();
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % count));
}

RandomStream& Random() {
    return PerRun<RandomStream>();
}

RandomStream& CosmeticRandom() {
    // PerRun keeps one state for each type, so without this wrapper both functions would share one
    // stream.
    struct Cosmetic {
        RandomStream stream;
    };
    return PerRun<Cosmetic>().stream;
}

}  // namespace Engine
