/*
 * Breaks text into lines, then gives each visible character a place for the pen. TakeLine eats the
 * text from the front and measures in font sizes; Shape needs the widest of its lines before it
 * can align any, and multiplies by the font size last. Both add up the same advances, since a
 * line's last character is measured as if a blank followed.
 */
#include "engine/ui/text/text_block.h"

#include <algorithm>

#include "engine/core/per_run.h"
#include "engine/ui/text/typeface.h"

namespace Engine {
namespace {

constexpr float kLineHeight = 1.25f;  // Font sizes.

/// Widths are in font sizes.
struct Line {
    // A view into the caller's text, which must outlive the line.
    std::u32string_view characters;
    float width = 0;
};

/// Takes the next line off `rest`, with the line break or the blanks that end it.
Line TakeLine(std::u32string_view& rest, std::optional<float> widest) {
    auto& typeface = PerRun<Typeface>();
    const std::u32string_view paragraph = rest.substr(0, rest.find(U'\n'));
    Line line;
    float pen = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        pen += typeface.Advance(paragraph.substr(i));
        const bool endsWord = paragraph[i] != U' ' && (i + 1 == paragraph.size() || paragraph[i + 1] == U' ');
        if (!endsWord) continue;
        // The word that has just ended does not fit, so the line closes after the word before. A
        // line that is still empty takes its word at any width: otherwise nothing would be taken
        // off `rest`, and Shape would loop forever.
        if (widest && pen > *widest && !line.characters.empty()) {
            rest.remove_prefix(paragraph.find_first_not_of(U' ', line.characters.size()));
            return line;
        }
        line = {paragraph.substr(0, i + 1), pen};
    }
    // The extra character is the line break, which the last paragraph lacks. "a\n\nb" gives three
    // lines, the middle one empty, but "a\n" gives only one.
    rest.remove_prefix(std::min(paragraph.size() + 1, rest.size()));
    return line;
}

}  // namespace

TextBlock TextBlock::Shape(std::u32string_view characters, const Style& style) {
    const auto widest = style.wrapWidth ? std::optional(*style.wrapWidth / style.fontSize) : std::nullopt;
    std::vector<Line> lines;
    float width = 0;
    while (!characters.empty()) width = std::max(width, lines.emplace_back(TakeLine(characters, widest)).width);

    TextBlock block;
    block.fontSize = style.fontSize;
    block.lineCount = static_cast<int>(lines.size());
    if (lines.empty()) return block;

    auto& typeface = PerRun<Typeface>();
    // The y axis points up and the last baseline is 0: three lines stand at 2.5, 1.25 and 0.
    float baseline = static_cast<float>(block.lineCount - 1) * kLineHeight;
    block.size = Vector2(width, baseline + Typeface::kCapitalHeight) * style.fontSize;
    for (const Line& line : lines) {
        float pen = (width - line.width) * style.alignment;
        for (std::u32string_view rest = line.characters; !rest.empty(); rest.remove_prefix(1)) {
            // Blanks and control characters leave no letter, but still move the pen.
            if (rest[0] > U' ') block.letters.push_back({rest[0], Vector2(pen, baseline) * style.fontSize});
            pen += typeface.Advance(rest);
        }
        baseline -= kLineHeight;
    }
    return block;
}

}  // namespace Engine
