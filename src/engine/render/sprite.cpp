/*
 * Works out which part of its texture a sprite shows, in pixels and in shares.
 */
#include "engine/render/sprite.h"

#include "engine/reflect/type_builder.h"

namespace Engine {
namespace {

// Without a texture the size is 1 by 1, so `Uv` still divides by something and gives the full
// range.
Vector2 SizeOf(const std::shared_ptr<Texture>& texture) {
    return texture ? Vector2(texture->Size()) : Vector2(1);
}

}  // namespace

void Sprite::Describe(TypeBuilder<Sprite>& type) {
    type.Field("texture", &Sprite::texture).Field("pivot", &Sprite::pivot);
}

Rect Sprite::TextureRect() const {
    return rect.value_or(Rect{{0, 0}, SizeOf(texture)});
}

// Pixels (64, 0) to (128, 64) of a 256 by 128 texture give (0.25, 0) to (0.5, 0.5).
Rect Sprite::Uv() const {
    const Rect pixels = TextureRect();
    return {pixels.min / SizeOf(texture), pixels.max / SizeOf(texture)};
}

}  // namespace Engine
