#pragma once

#include <cstdint>
#include <span>

#include "engine/render/bitmap.h"
#include "engine/render/gl/gl_object.h"

namespace Engine {

GlObject UploadTexture(const Bitmap& pixels);

/// For a picture in RGBA that is also shown much smaller than it is.
GlObject UploadTextureWithMipmaps(const Bitmap& pixels);

GlObject UploadEtc2Texture(Vector2Int size, std::span<const std::uint8_t> blocks);

}  // namespace Engine
