/*
 * Splits text into styled spans in one pass from left to right. `Parse` looks at each stretch from
 * a '<' to the next '>', and `Apply` either changes the running style or reports that it is no
 * tag, in which case it stays in the text. The other functions build on the same tags.
 */
#include "engine/console/rich_text.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include <fmt/core.h>

#include "engine/crypto/crc32.h"

namespace Engine::Console::RichText {
namespace {

constexpr std::string_view kNoParse = "<noparse>";
constexpr float kSmallestSize = 0.25f;
constexpr float kLargestSize = 3;

/// What stands in the tag between its two ends.
std::optional<std::string_view> Argument(std::string_view tag, std::string_view opening, std::string_view closing) {
    // From "<size=85%>" with the ends "<size=" and "%>" this leaves "85".
    if (!tag.starts_with(opening) || !tag.ends_with(closing)) return std::nullopt;
    return tag.substr(opening.size(), tag.size() - opening.size() - closing.size());
}

std::optional<float> Number(std::optional<std::string_view> digits, int base) {
    if (!digits) return std::nullopt;
    unsigned number = 0;
    const auto [stop, error] = std::from_chars(digits->begin(), digits->end(), number, base);
    // The digits must fill the whole argument: "85x", "-5" and an empty one make no tag.
    if (error != std::errc() || stop != digits->end()) return std::nullopt;
    return static_cast<float>(number);
}

/// False when it is no tag.
bool Apply(std::string_view tag, Span& style) {
    if (const auto percent = Number(Argument(tag, "<size=", "%>"), 10)) {
        // 85 gives 0.85, and 1000 is held to 3.
        style.size = std::clamp(*percent / 100, kSmallestSize, kLargestSize);
    } else if (const auto alpha = Number(Argument(tag, "<alpha=#", ">"), 16)) {
        // "66" is 102 in hexadecimal, which gives 0.4.
        style.color.a = std::min(*alpha / 255, 1.0f);
    } else if (const auto color = Color::FromHex(Argument(tag, "<color=", ">").value_or(""))) {
        style.color = *color;
    } else {
        return tag == kNoParse;
    }
    return true;
}

}  // namespace

std::vector<Span> Parse(std::string_view text) {
    std::vector<Span> spans;
    Span style;
    std::size_t start = 0;
    for (std::size_t open = text.find('<'); open != text.npos; open = text.find('<', open + 1)) {
        const std::size_t close = text.find('>', open);
        // With no '>' ahead, no later '<' can open a tag either.
        if (close == text.npos) break;
        const std::string_view tag = text.substr(open, close + 1 - open);
        // Taken before `Apply`, which overwrites the style that this text still has.
        const Span before{text.substr(start, open - start), style.color, style.size};
        // `start` stays put, so the failed tag remains text. The search goes on just after its
        // '<', so in "a<b<size=50%>" the size tag is still found.
        if (!Apply(tag, style)) continue;
        if (!before.text.empty()) spans.push_back(before);
        start = close + 1;
        if (tag == kNoParse) break;
    }
    if (start < text.size()) spans.push_back({text.substr(start), style.color, style.size});
    return spans;
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    for (const Span& span : Parse(text)) plain += span.text;
    return plain;
}

std::string UniqueColorTag(std::string_view text) {
    // The checksum picks only the hue, 725 giving 5 degrees. The low saturation keeps each channel
    // at 0.55 or more, about 8c in the tag.
    const Color color = Color::FromHsv(static_cast<float>(Crc32(text) % 360) / 360, 0.45f, 1);
    const auto byte = [](float channel) { return static_cast<int>(channel * 255); };
    return fmt::format("<color=#{:02x}{:02x}{:02x}>", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace Engine::Console::RichText
