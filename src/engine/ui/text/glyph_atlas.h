#pragma once

#include <string_view>
#include <unordered_map>

#include "engine/render/bitmap_texture.h"

namespace Engine {

/// The one texture that holds the distance fields of all characters that have been drawn. It grows upwards.
class GlyphAtlas {
public:
    static constexpr int kPixelsPerSize = 72;
    static constexpr int kSpread = 12;
    /// The distance, in font sizes, over which a field runs from 0 to 1.
    static constexpr float kRange = 2.0f * kSpread / kPixelsPerSize;

    struct Entry {
        Rect area;    ///< In font sizes, from the pen.
        Rect texels;  ///< Not shares, so that they hold when the texture grows.
    };

    /// Adds the character if it is new.
    const Entry& Find(char32_t character);

    /// Adds those that are new, and says whether there were any.
    bool Add(std::u32string_view characters);

    const Texture& GetTexture() const { return _texture; }

private:
    static constexpr int kWidth = 1024;

    /// Copies the picture into the next free place, and returns its corner.
    Vector2Int Store(const Bitmap& picture);

    BitmapTexture _texture{Bitmap({kWidth, kWidth / 2}, Bitmap::Format::Alpha)};
    std::unordered_map<char32_t, Entry> _entries;
    Vector2Int _next;  ///< The free end of the top shelf.
    int _shelfTop = 0;
};

}  // namespace Engine
