/*
 * Renders an icon's distance field into a bitmap when its pixels or device name are first asked
 * for, and keeps the result. Later changes to the icon or the colour therefore do not show.
 */
#include "engine/ui/icon_texture.h"

#include "engine/reflect/type_builder.h"
#include "engine/ui/text/icons.h"
#include "engine/ui/text/typeface.h"

namespace Engine {

void IconTexture::Describe(TypeBuilder<IconTexture>& type) {
    type.Base<Texture>().Field("icon", &IconTexture::icon).Field("color", &IconTexture::color);
}

const BitmapTexture& IconTexture::Picture() const {
    if (_picture) return *_picture;

    constexpr int kSpread = 2;
    const Bitmap distances = PerRun<Typeface>().Render(IconCharacter(icon), kSize, kSpread).distances;
    // Centres the field: one of 60 x 80 in the 96 x 96 picture gets margins of 18 and 8.
    const Vector2Int margin = (Size() - distances.Size()) / 2;
    Bitmap pixels(Size());
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Vector2Int from = Vector2Int(x, y) - margin;
            // The clamp leaves a position as it is only if it lies within the field; elsewhere the
            // pixel stays transparent. Inside, 0.25 becomes 0, 0.5 stays and 0.75 becomes 1.
            const bool inField = from == glm::clamp(from, Vector2Int(0), distances.Size() - 1);
            Color pixel = color;
            // The edge is two pixels wide, so that it stays smooth when the picture is drawn at half its size.
            pixel.a *= inField ? Clamp01((distances.Pixel(from.x, from.y).a - 0.5f) * kSpread + 0.5f) : 0;
            pixels.SetPixel(x, y, pixel);
        }
    }
    return _picture.emplace(std::move(pixels));
}

}  // namespace Engine
