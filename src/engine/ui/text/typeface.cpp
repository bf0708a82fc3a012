/*
 * Measures and draws characters from two fonts held in memory, with FreeType for the glyphs and
 * stb_truetype for the kerning. Fonts::Find chooses the font for a character, and both Advance and
 * Render begin there. Advance works in the font's own units and keeps its results by pair. Render
 * sets a pixel size on the face and reads the face's one glyph slot, which the next load
 * overwrites.
 */
#include "engine/ui/text/typeface.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <stb_truetype.h>

#include "engine/content/content_files.h"
#include "engine/ui/text/distance_field.h"

namespace Engine {
namespace {

using Library = std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)>;
using Face = std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)>;

// FreeType reports success as 0; anything else becomes an exception that names the failed action.
void Check(FT_Error error, const std::string& action) {
    if (error) throw std::runtime_error("FreeType cannot " + action + ": error " + std::to_string(error));
}

Library StartLibrary() {
    FT_Library library = nullptr;
    Check(FT_Init_FreeType(&library), "start");
    return {library, &FT_Done_FreeType};
}

const unsigned char* BytesOf(const std::string& file) {
    return reinterpret_cast<const unsigned char*>(file.data());
}

/// The file must outlive the face.
Face Open(const Library& library, const std::string& file) {
    FT_Face face = nullptr;
    Check(FT_New_Memory_Face(library.get(), BytesOf(file), std::ssize(file), 0, &face), "open a font");
    return {face, &FT_Done_Face};
}

/// FreeType does not read the table in which the text font keeps its kerning.
stbtt_fontinfo OpenKerning(const std::string& file) {
    stbtt_fontinfo font{};
    if (!stbtt_InitFont(&font, BytesOf(file), 0)) throw std::runtime_error("The font's kerning cannot be read");
    return font;
}

struct Glyph {
    FT_Face face;
    FT_UInt index;
};

}  // namespace

// The order of the members matters, as they are built from first to last and destroyed in reverse.
// The faces and the kerning read the files' bytes in place, so the files come first. The library
// must outlive the faces, because FT_Done_FreeType also frees those still open.
struct Typeface::Fonts {
    std::string letterFile = ContentFiles::Read("fonts/Quicksand-Bold.ttf");
    std::string iconFile = ContentFiles::Read("fonts/MaterialIcons-Regular.ttf");
    Library library = StartLibrary();
    Face letters = Open(library, letterFile);
    Face icons = Open(library, iconFile);
    stbtt_fontinfo kerning = OpenKerning(letterFile);
    // In font sizes, by a character and the one after it. A blank stands for the end of the text.
    std::map<std::pair<char32_t, char32_t>, float> advances;

    /// A character that neither font has is the text font's glyph 0, its sign for that.
    Glyph Find(char32_t character) const {
        // Control characters are looked up as a blank. Index 0 means that the font lacks the
        // character, and only then is the icon font asked.
        const FT_UInt letter = FT_Get_Char_Index(letters.get(), std::max(character, U' '));
        const FT_UInt icon = letter ? 0 : FT_Get_Char_Index(icons.get(), character);
        return icon ? Glyph{icons.get(), icon} : Glyph{letters.get(), letter};
    }
};

Typeface::Typeface() : _fonts(std::make_unique<Fonts>()) {}

// Defined here because the unique_ptr can only delete Fonts where that type is complete.
Typeface::~Typeface() = default;

// The text must not be empty, as its first character is read unchecked.
float Typeface::Advance(std::u32string_view characters) {
    const std::pair pair(characters[0], characters.size() > 1 ? characters[1] : U' ');
    if (const auto known = _fonts->advances.find(pair); known != _fonts->advances.end()) return known->second;

    const Glyph glyph = _fonts->Find(pair.first);
    const Glyph next = _fonts->Find(pair.second);
    FT_Fixed advance = 0;
    // Without scaling the advance comes in font units: 550 in a font of 1000 units per em ends up
    // as 0.55.
    Check(FT_Get_Advance(glyph.face, glyph.index, FT_LOAD_NO_SCALE, &advance), "measure a glyph");
    // The kerning belongs to the text font, so both glyphs must come from it; an index from the
    // other font would name some unrelated glyph. The sum works because both numbers are in the
    // same units.
    if (glyph.face == _fonts->letters.get() && next.face == glyph.face && pair.second != U' ') {
        advance +=
            stbtt_GetGlyphKernAdvance(&_fonts->kerning, static_cast<int>(glyph.index), static_cast<int>(next.index));
    }
    return _fonts->advances[pair] = static_cast<float>(advance) / glyph.face->units_per_EM;
}

Typeface::Field Typeface::Render(char32_t character, int pixelsPerSize, int spread) {
    const auto [face, index] = _fonts->Find(character);
    // A width of 0 means the same as the height.
    Check(FT_Set_Pixel_Sizes(face, 0, pixelsPerSize), "set the size");
    Check(FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_RENDER), "draw a glyph");
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // A blank has no pixels, and gets an empty field and area.
    if (bitmap.width == 0 || bitmap.rows == 0) return {};

    // The margin leaves room for the distances outside the shape: with a spread of 12, a glyph of
    // 40 by 50 becomes 64 by 74.
    const Vector2Int size = Vector2Int(bitmap.width, bitmap.rows) + 2 * spread;
    Bitmap distances(size, Bitmap::Format::Alpha);
    for (std::ptrdiff_t row = 0; row < bitmap.rows; ++row) {
        // FreeType's first row is the top one, while the bitmap's is the bottom one. In that
        // example row 0 goes to row 61 and row 49 to row 12.
        std::copy_n(bitmap.buffer + row * bitmap.pitch, bitmap.width,
                    &distances.Bytes()[(size.y - 1 - spread - row) * size.x + spread]);
    }
    ToDistanceField(distances, spread);

    const auto scale = static_cast<float>(pixelsPerSize);
    // `bitmap_top` is the height of the glyph's top above the baseline. With a top of 50, the
    // field's bottom lies at 50 + 12 - 74 = -12 pixels, the margin below the baseline.
    Vector2 corner = Vector2(face->glyph->bitmap_left - spread, face->glyph->bitmap_top + spread - size.y) / scale;
    // An icon fills a square on the baseline. It is lowered, to be centred on the capitals.
    if (face == _fonts->icons.get()) corner.y -= (1 - kCapitalHeight) / 2;
    return {std::move(distances), {corner, corner + Vector2(size) / scale}};
}

}  // namespace Engine
