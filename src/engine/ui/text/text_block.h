#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// Characters set in lines. The block reaches from the last baseline up to the top of the first line's capitals, which
/// is what the eye centres.
struct TextBlock {
    struct Style {
        float fontSize = 1;
        float alignment = 0;               ///< Of the lines: 0 is left, 1 is right.
        std::optional<float> wrapWidth{};  ///< A single word that is wider stays whole.
    };

    struct Letter {
        char32_t character;
        Vector2 pen;  ///< On the baseline, from the block's bottom left corner.
    };

    static TextBlock Shape(std::u32string_view characters, const Style& style);

    std::vector<Letter> letters;  ///< Without the blanks.
    Vector2 size;
    float fontSize = 1;
    int lineCount = 0;
};

}  // namespace Engine
