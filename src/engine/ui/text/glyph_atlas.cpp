/*
 * Draws a character's distance field the first time it is asked for, packs it into one shared
 * alpha texture and remembers where it lies. Fields are laid side by side on shelves, each shelf
 * starting above the tallest field so far. Find does the work, and Add runs it for the new
 * characters of a whole string.
 */
#include "engine/ui/text/glyph_atlas.h"

#include <algorithm>

#include "engine/core/per_run.h"
#include "engine/ui/text/typeface.h"

namespace Engine {

const GlyphAtlas::Entry& GlyphAtlas::Find(char32_t character) {
    if (const auto known = _entries.find(character); known != _entries.end()) return known->second;
    const Typeface::Field field = PerRun<Typeface>().Render(character, kPixelsPerSize, kSpread);
    const Vector2Int corner = Store(field.distances);
    return _entries[character] = {field.area, {corner, corner + field.distances.Size()}};
}

bool GlyphAtlas::Add(std::u32string_view characters) {
    bool added = false;
    for (const char32_t character : characters) {
        if (_entries.contains(character)) continue;
        Find(character);
        added = true;
    }
    return added;
}

Vector2Int GlyphAtlas::Store(const Bitmap& picture) {
    const Vector2Int size = picture.Size();
    // At x 950, a field 100 wide would end at 1050, past 1024, so it opens a new shelf at x 0.
    if (_next.x + size.x > kWidth) _next = {0, _shelfTop};
    const Vector2Int corner = _next;
    _next.x += size.x;
    _shelfTop = std::max(_shelfTop, corner.y + size.y);

    Bitmap& pixels = _texture.EditPixels();
    if (_shelfTop > pixels.Size().y) {
        // Only the height doubles. With the same row length, the old bytes are the start of the
        // new ones and stored corners stay valid.
        Bitmap taller({kWidth, pixels.Size().y * 2}, Bitmap::Format::Alpha);
        std::copy(pixels.Bytes().begin(), pixels.Bytes().end(), taller.Bytes().begin());
        pixels = std::move(taller);
    }
    for (std::ptrdiff_t row = 0; row < size.y; ++row) {
        std::copy_n(&picture.Bytes()[row * size.x], size.x, &pixels.Bytes()[(corner.y + row) * kWidth + corner.x]);
    }
    return corner;
}

}  // namespace Engine
