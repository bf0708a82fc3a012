/*
 * Reads a curve as a named ease or as keys, and evaluates either. Keys are joined by cubic Hermite
 * pieces, which pass through each key with its tangents. Times must rise strictly, since slopes
 * divide by the time between neighbours.
 */
#include "engine/animation/curve.h"

#include "engine/animation/keys.h"
#include "engine/content/value_reader.h"

namespace Engine {
namespace {

float Slope(const Curve::Key& from, const Curve::Key& to) {
    return (to.value - from.value) / (to.time - from.time);
}

/// A tangent with which the line never overshoots a key: the harmonic mean of the slopes on both sides.
float SmoothTangent(const std::vector<Curve::Key>& keys, std::size_t index) {
    if (keys.size() == 1) return 0;
    if (index == 0) return Slope(keys[0], keys[1]);
    const float before = Slope(keys[index - 1], keys[index]);
    if (index + 1 == keys.size()) return before;
    const float after = Slope(keys[index], keys[index + 1]);
    // Slopes 1 and 3 give 1.5. At a peak, a dip or beside a flat stretch the tangent is 0, which
    // also avoids dividing by a sum of zero.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

Curve Curve::FromContent(const ContentNode& node) {
    if (node.IsText()) return ReadValue<Ease>(node);

    std::vector<Key> keys;
    for (const ContentNode& item : node.Items()) {
        auto numbers = ReadValue<std::vector<float>>(item);
        if (numbers.size() != 2 && numbers.size() != 4) item.Fail("a key is a time, a value and perhaps two tangents");
        if (!keys.empty() && numbers[0] <= keys.back().time) item.Fail("the keys' times must rise");
        // Missing tangents are 0 for now. The second loop fills them in, as it needs the next key
        // as well.
        numbers.resize(4);
        keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    if (keys.empty()) node.Fail("expected the name of an ease, or keys");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (node.Items()[i].Items().size() == 2) keys[i].inTangent = keys[i].outTangent = SmoothTangent(keys, i);
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    // The ends are handled here because some eases, such as the circular one, are not defined
    // beyond them.
    if (_keys.empty()) return time <= 0 || time >= 1 ? Clamp01(time) : Engine::Evaluate(_ease, time);

    const auto [from, to, t] = KeysAround(_keys, time);
    // The tangents' part, which vanishes at both keys. For keys 2 seconds apart with an outTangent
    // of 1 and an inTangent of 0, it is 0.25 halfway.
    const float lean = (to.time - from.time) * t * (1 - t) * (from.outTangent * (1 - t) - to.inTangent * t);
    return Lerp(from.value, to.value, t * t * (3 - 2 * t)) + lean;
}

}  // namespace Engine
