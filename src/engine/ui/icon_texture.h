#pragma once

#include <optional>
#include <string>

#include "engine/render/bitmap_texture.h"

namespace Engine {

/// A square picture of one icon of the icon font, for what takes a sprite rather than a text. It is made on first use.
class IconTexture final : public Texture {
public:
    static void Describe(TypeBuilder<IconTexture>& type);

    Vector2Int Size() const override { return Vector2Int(kSize); }
    const Bitmap* Pixels() const override { return Picture().Pixels(); }
    unsigned DeviceName() const override { return Picture().DeviceName(); }

    std::string icon;
    Color color = kWhite;

private:
    static constexpr int kSize = 96;

    const BitmapTexture& Picture() const;

    mutable std::optional<BitmapTexture> _picture;
};

}  // namespace Engine
