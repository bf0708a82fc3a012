#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/bitmap_texture.h"
#include "engine/render/sprite.h"
#include "shell/core/utilities/rescale_mode.h"

namespace Engine {
class RenderTexture;
}

namespace Dravix::Shell {

/// Helpers on textures and sprites. Nothing is cached: what they make is new, and the caller's.
namespace ImageExtensions {

inline const Engine::Vector2 PIVOT{0.5f, 0.5f};

/// Resizes the texture itself, keeping its proportions.
Engine::BitmapTexture& Rescale(Engine::BitmapTexture& texture, int width, int height, RESCALE_MODE fit);

/// Rescales the sprite's texture, and makes a sprite of as much of the box as the texture fills. Throws when the
/// texture is not a `BitmapTexture`.
std::shared_ptr<Engine::Sprite> Rescale(const Engine::Sprite& sprite, int width, int height, RESCALE_MODE fit);

/// A PNG file. Throws for a texture that is empty or that only the graphics device can read.
std::vector<std::uint8_t> GetBytes(const Engine::Texture& texture);

/// From a PNG or JPEG file. Null for no bytes; a blank 2 x 2 texture for bytes that are no picture.
std::shared_ptr<Engine::BitmapTexture> LoadTexture(std::optional<std::span<const std::uint8_t>> bytes);

/// The sprite's own picture: its texture when it covers all of that, else a copy of its part. Null when that part
/// cannot be read.
std::shared_ptr<Engine::Texture> GetSpecificTexture(const Engine::Sprite* sprite, bool canDecompress);
/// The same: the last argument changes nothing.
inline auto SubGetSpecificTexture(const Engine::Sprite* sprite, bool canDecompress, bool /*afterSetRedable*/) {
    return GetSpecificTexture(sprite, canDecompress);
}

/// Readable copies, also of what only the graphics device can read. Null gives null.
std::shared_ptr<Engine::BitmapTexture> DecompressTexture2D(const Engine::Texture* source,
                                                           std::optional<Engine::Rect> rect = std::nullopt);
std::shared_ptr<Engine::BitmapTexture> DecompressTexture2D(const Engine::Sprite* sprite);
std::shared_ptr<Engine::BitmapTexture> DecompressFullTexture2D(const Engine::Sprite* sprite);
std::shared_ptr<Engine::BitmapTexture> GetTexture2D(const Engine::RenderTexture* target);

/// A tinted copy with the same alpha. A texture that cannot be read is logged and answered as it is.
std::shared_ptr<Engine::Texture> Colorize(const std::shared_ptr<Engine::Texture>& texture, Engine::Color tint);

}  // namespace ImageExtensions
}  // namespace Dravix::Shell
