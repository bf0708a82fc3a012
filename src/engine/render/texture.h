#pragma once

#include "engine/content/asset.h"
#include "engine/core/math.h"

namespace Engine {

class Bitmap;

/// A picture that shaders can read, with straight alpha and with uv (0, 0) at its bottom left.
class Texture : public Asset {
public:
    virtual Vector2Int Size() const = 0;

    /// Null when only the graphics device can read them: `Graphics::ReadPixels` fetches those.
    virtual const Bitmap* Pixels() const { return nullptr; }

    /// The OpenGL texture, made or brought up to date by this call. Only drawing asks for it.
    virtual unsigned DeviceName() const = 0;
};

}  // namespace Engine
