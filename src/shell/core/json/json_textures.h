#pragma once

#include "shell/core/json/json.h"

namespace Engine {
class BitmapTexture;
class Texture;
}  // namespace Engine

namespace Dravix::Shell::JSONExtensions {

/// "width", "height", and as "texture" a PNG file in Base64. Throws for a texture that cannot be read.
JSONObject ConvertToJSON(const Engine::Texture& texture);

/// Null when "texture" holds no picture, and a `CryptoError` when it is not Base64. The picture has its own size.
std::shared_ptr<Engine::BitmapTexture> ConvertToTexture2D(const JSONObject& json);

}  // namespace Dravix::Shell::JSONExtensions
