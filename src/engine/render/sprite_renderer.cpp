/*
 * Turns a sprite into one tinted rectangle in the draw list, placed by its object's transform.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/sprite.h"
#include "engine/scene/transform.h"

namespace Engine {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("material", &SpriteRenderer::material)
        .Field("color", &SpriteRenderer::color)
        .Field("size", &SpriteRenderer::size);
}

void SpriteRenderer::OnDraw(DrawList& list, const View& /*view*/) {
    // Stands in for a null sprite: with no texture and no rectangle, its `Uv` is (0, 0) to (1, 1).
    const Sprite plain;
    const Sprite& shown = sprite ? *sprite : plain;
    // Puts the pivot at the object's origin: pivot (0.5, 0.5) and size (2, 1) give corners (-1,
    // -0.5) and (1, 0.5).
    const Vector2 corner = -shown.pivot * size;
    list.AddRect({corner, corner + size}, shown.Uv(),
                 {material.get(), GetTransform().LocalToWorld(), shown.texture.get(), color});
}

}  // namespace Engine
