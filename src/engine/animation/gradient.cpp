/*
 * Reads colour stops from content and blends between them. Each stop becomes two keys at the same
 * time, one for the colour and one for its alpha. Evaluation blends the two lists separately and
 * takes alpha from the alpha keys alone. The search for neighbouring keys relies on rising times,
 * which the reading enforces.
 */
#include "engine/animation/gradient.h"

#include "engine/animation/keys.h"
#include "engine/content/value_reader.h"

namespace Engine {
namespace {

template <class Value>
Value Blend(const std::vector<Gradient::Key<Value>>& keys, float time, Value otherwise) {
    if (keys.empty()) return otherwise;
    const auto [from, to, share] = KeysAround(keys, time);
    return Lerp(from.value, to.value, share);
}

}  // namespace

Gradient Gradient::FromContent(const ContentNode& node) {
    Gradient gradient;
    const auto stops = node.IsMap() ? node.Entries() : node.Items();
    // Five stops lie 0.25 apart, from 0 to 1. The minimum of 2 keeps a single stop, which lands at
    // 0, from causing a division by zero.
    const float spacing = 1.0f / static_cast<float>(std::max<std::size_t>(stops.size(), 2) - 1);
    for (const ContentNode& stop : stops) {
        const float time =
            node.IsMap() ? ReadValue<float>(stop.KeyNode()) : spacing * static_cast<float>(gradient.colorKeys.size());
        if (!gradient.colorKeys.empty() && time <= gradient.colorKeys.back().time) stop.Fail("the times must rise");
        const Color color = ReadColor(stop);
        gradient.colorKeys.push_back({color, time});
        gradient.alphaKeys.push_back({color.a, time});
    }
    return gradient;
}

Color Gradient::Evaluate(float time) const {
    Color color = Blend(colorKeys, time, kWhite);
    color.a = Blend(alphaKeys, time, 1.0f);
    return color;
}

}  // namespace Engine
