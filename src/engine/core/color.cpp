/*
 * Makes colours from hex text and from hue, saturation and value.
 */
#include "engine/core/color.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/core/math.h"

namespace Engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Stopping early means a character that is no hex digit, as in "#12g456".
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits get full alpha: "#ff8000" becomes 0xff8000ff.
    if (text.size() == 7) bits = bits << 8 | 0xFF;

    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float sector) {
        // Hue wraps, so 1 equals 0. At hue 0 the positions are 5, 3 and 1, which clamp to 0, 1 and
        // 1: red at full saturation.
        const float position = std::fmod(sector + (hue - std::floor(hue)) * 6, 6.0f);
        return value * (1 - saturation * Clamp01(std::fmin(position, 4 - position)));
    };
    return {channel(5), channel(3), channel(1), 1};
}

}  // namespace Engine
