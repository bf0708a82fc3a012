#include "engine/ui/text/typeface.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftmodapi.h>

#include "engine/content/content_files.h"

namespace Engine {
namespace {

using Library = std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)>;
using Face = std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)>;

void Check(FT_Error error, const std::string& action) {
    if (error) throw std::runtime_error("FreeType cannot " + action + ": error " + std::to_string(error));
}

Library StartLibrary() {
    FT_Library library = nullptr;
    Check(FT_Init_FreeType(&library), "start");
    return {library, &FT_Done_FreeType};
}

Face Open(const Library& library, const std::string& path) {
    FT_Face face = nullptr;
    Check(FT_New_Face(library.get(), ContentFiles::Find(path).value_or("").c_str(), 0, &face), "open " + path);
    return {face, &FT_Done_Face};
}

struct Glyph {
    FT_Face face;
    FT_UInt index;
};

}  // namespace

struct Typeface::Fonts {
    Library library = StartLibrary();
    Face letters = Open(library, "fonts/Quicksand-Bold.ttf");
    Face icons = Open(library, "fonts/MaterialIcons-Regular.ttf");

    /// A character that neither font has is the text font's glyph 0, its sign for that.
    Glyph Find(char32_t character) const {
        const FT_UInt letter = FT_Get_Char_Index(letters.get(), std::max(character, U' '));
        const FT_UInt icon = letter ? 0 : FT_Get_Char_Index(icons.get(), character);
        return icon ? Glyph{icons.get(), icon} : Glyph{letters.get(), letter};
    }
};

Typeface::Typeface() : _fonts(std::make_unique<Fonts>()) {}

Typeface::~Typeface() = default;

float Typeface::Advance(std::u32string_view characters) {
    const Glyph glyph = _fonts->Find(characters[0]);
    FT_Fixed advance = 0;
    Check(FT_Get_Advance(glyph.face, glyph.index, FT_LOAD_NO_SCALE, &advance), "measure a glyph");
    return static_cast<float>(advance) / glyph.face->units_per_EM;
}

Typeface::Field Typeface::Render(char32_t character, int pixelsPerSize, int spread) {
    const auto [face, index] = _fonts->Find(character);
    // The field is taken from a bitmap of the glyph: taken from the outline, it breaks where contours overlap.
    Check(FT_Property_Set(_fonts->library.get(), "bsdf", "spread", &spread), "set the spread");
    Check(FT_Set_Pixel_Sizes(face, 0, pixelsPerSize), "set the size");
    Check(FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_RENDER), "draw a glyph");
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0) return {};
    Check(FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF), "make a distance field");

    const Vector2Int size(bitmap.width, bitmap.rows);
    Bitmap distances(size, Bitmap::Format::Alpha);
    for (std::ptrdiff_t row = 0; row < size.y; ++row) {
        std::copy_n(bitmap.buffer + row * bitmap.pitch, size.x, &distances.Bytes()[(size.y - 1 - row) * size.x]);
    }
    const auto scale = static_cast<float>(pixelsPerSize);
    Vector2 corner = Vector2(face->glyph->bitmap_left, face->glyph->bitmap_top - size.y) / scale;
    // An icon fills a square on the baseline. It is lowered, to be centred on the capitals.
    if (face == _fonts->icons.get()) corner.y -= (1 - kCapitalHeight) / 2;
    return {std::move(distances), {corner, corner + Vector2(size) / scale}};
}

}  // namespace Engine
