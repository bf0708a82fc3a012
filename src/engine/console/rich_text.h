#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

/// Text with tags, each of which holds to the end of the text or to the next of its kind: `<size=85%>`,
/// `<alpha=#66>`, `<color=#rrggbb>`, and `<noparse>`, after which nothing is a tag. All else is text, also
/// `List<Int32>`.
namespace Engine::Console::RichText {

/// A stretch of text in one style.
struct Span {
    std::string_view text;
    Color color = kWhite;
    float size = 1;  ///< A share of the normal size.
};

/// The spans point into `text`.
std::vector<Span> Parse(std::string_view text);

std::string WithoutTags(std::string_view text);

/// The tag of a light colour that is always the same for the same text.
std::string UniqueColorTag(std::string_view text);

}  // namespace Engine::Console::RichText
