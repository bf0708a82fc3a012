/*
 * Breaks tagged text into pieces, each one run of a single style on a single line, and draws them
 * at their offsets. The constructor moves a pen through the spans and measures with ImGui's
 * current font; `Draw` uses the font current at that time, so both belong in the same window and
 * font. The pieces are views, so the text must outlive the label.
 */
#include "engine/console/label.h"

#include <algorithm>

#include <imgui.h>

namespace Engine::Console {
namespace {

/// The width of as much of the text as fits, and the number of its bytes.
std::pair<float, std::size_t> Fit(std::string_view text, float fontSize, float room) {
    const char* rest = nullptr;
    // Measuring stops at the first character beyond `room`, and `rest` is left pointing at it.
    const float width = ImGui::GetFont()->CalcTextSizeA(fontSize, room, 0, text.begin(), text.end(), &rest).x;
    return {width, rest - text.begin()};
}

}  // namespace

Label::Label(std::string_view text, float wrapWidth) {
    Vector2 pen;
    for (const RichText::Span& span : RichText::Parse(text)) {
        const float fontSize = ImGui::GetFontSize() * span.size;
        // The next line starts below the tallest piece so far, or one font height down when the
        // line is blank.
        const auto breakLine = [&] { pen = {0, std::max(_size.y, pen.y + fontSize)}; };
        for (std::string_view rest = span.text; !rest.empty();) {
            if (rest.front() == '\n') {
                breakLine();
                rest.remove_prefix(1);
                continue;
            }
            const std::string_view line = rest.substr(0, rest.find('\n'));
            std::size_t length = Fit(line, fontSize, wrapWidth - pen.x).second;
            const bool wraps = length < line.size();
            // The search includes the character just past the fit, so a blank may hang over the
            // edge: if "one two" fits of "one two three", `length` becomes 8 and "three" starts
            // the next line.
            if (const std::size_t blank = line.rfind(' ', length); wraps && blank != line.npos) {
                length = blank + 1;
            } else if (wraps) {
                // Zero sends the word to a new line to be tried again; there at least one byte is
                // taken, or the loop would never end.
                length = pen.x > 0 ? 0 : std::max<std::size_t>(length, 1);  // A word is cut only on a line of its own.
            }
            if (length > 0) {
                _pieces.push_back({{line.substr(0, length), span.color, span.size}, pen});
                pen.x += Fit(line.substr(0, length), fontSize, FLT_MAX).first;
                _size = glm::max(_size, Vector2(pen.x, pen.y + fontSize));
            }
            if (wraps) breakLine();
            rest.remove_prefix(length);
        }
    }
}

void Label::Draw(Vector2 topLeft) const {
    for (const auto& [span, offset] : _pieces) {
        const Vector2 place = topLeft + offset;
        ImGui::GetWindowDrawList()->AddText(ImGui::GetFont(), ImGui::GetFontSize() * span.size, {place.x, place.y},
                                            ImColor(span.color.r, span.color.g, span.color.b, span.color.a),
                                            span.text.begin(), span.text.end());
    }
}

}  // namespace Engine::Console
