#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/gl/gl_object.h"
#include "engine/render/texture.h"

namespace Engine {

/// An opaque texture in ETC2, the compression that every OpenGL ES 3.0 device unpacks by itself.
class CompressedTexture final : public Texture {
public:
    /// Eight bytes for each block of 4 x 4 pixels. Throws when their number does not suit the size.
    CompressedTexture(Vector2Int size, std::vector<std::uint8_t> blocks);

    Vector2Int Size() const override { return _size; }
    unsigned DeviceName() const override;

private:
    Vector2Int _size;
    std::vector<std::uint8_t> _blocks;
    mutable GlObject _uploaded;
};

}  // namespace Engine
