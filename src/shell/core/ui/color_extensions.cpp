/*
 * Turns a text into a colour that stays the same between runs: the hash, read as unsigned, becomes
 * a place on the hue circle from which a stretch of blue is cut out.
 */
#include "shell/core/ui/color_extensions.h"

#include "engine/core/utf8.h"

namespace Dravix::Shell::ColorExtensions {

std::int32_t GetHashCode(std::string_view text) {
    constexpr char32_t kFirstPair = 0x10000;
    std::uint32_t hash = 0;
    const auto add = [&hash](std::uint32_t unit) { hash = hash * 31 + unit; };
    for (const char32_t character : Engine::DecodeUtf8(text)) {
        if (character < kFirstPair) {
            add(character);
        } else {
            // A character beyond 0xFFFF counts as its two surrogates: U+1F600 adds 0xD83D, then
            // 0xDE00.
            add(0xD800 + ((character - kFirstPair) >> 10));
            add(0xDC00 + (character & 0x3FF));
        }
    }
    return static_cast<std::int32_t>(hash);
}

Engine::Color GetUniqueColor(std::string_view text, float saturation, float brightness) {
    constexpr float kGapStart = 220.0f / 360;
    constexpr float kGapWidth = 50.0f / 360;
    float hue = static_cast<float>(static_cast<std::uint32_t>(GetHashCode(text))) * 0x1p-32f;
    // Hues from 220 degrees on move up by 50, which skips the gap; 350 becomes 400 and wraps to 40
    // below.
    if (hue >= kGapStart) hue += kGapWidth;
    return Engine::Color::FromHsv(hue > 1 ? hue - 1 : hue, saturation, brightness);
}

}  // namespace Dravix::Shell::ColorExtensions
