#pragma once

#include <utility>

#include "engine/render/bitmap.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/texture.h"

namespace Engine {

/// A texture whose pixels are kept in main memory.
class BitmapTexture final : public Texture {
public:
    explicit BitmapTexture(Bitmap pixels) : _pixels(std::move(pixels)) {}

    Vector2Int Size() const override { return _pixels.Size(); }
    const Bitmap* Pixels() const override { return &_pixels; }
    unsigned DeviceName() const override;

    /// To change or replace. The next draw shows the result; ask again for changes after that.
    Bitmap& EditPixels();

private:
    Bitmap _pixels;
    mutable GlObject _uploaded;
};

}  // namespace Engine
