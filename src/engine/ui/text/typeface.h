#pragma once

#include <memory>
#include <string_view>

#include "engine/render/bitmap.h"

namespace Engine {

/// The text font, with the icon font behind it for the characters that it lacks. Lengths are in font sizes.
class Typeface {
public:
    static constexpr float kCapitalHeight = 0.7f;

    /// A character's signed distance field: 0.5 on its edge, and more inside.
    struct Field {
        Bitmap distances;
        Rect area;  ///< Of the whole bitmap, from the pen.
    };

    Typeface();
    ~Typeface();

    /// How far the first character moves the pen, kerned against the second if there is one.
    float Advance(std::u32string_view characters);

    /// `spread` is the distance from the edge, in pixels, at which the field reaches 0 or 1.
    Field Render(char32_t character, int pixelsPerSize, int spread);

private:
    struct Fonts;
    std::unique_ptr<Fonts> _fonts;
};

}  // namespace Engine
