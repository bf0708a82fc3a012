#pragma once

#include <memory>
#include <optional>

#include "engine/render/texture.h"

namespace Engine {

/// A rectangle of a texture.
class Sprite final : public Asset {
public:
    static void Describe(TypeBuilder<Sprite>& type);

    Sprite() = default;
    explicit Sprite(std::shared_ptr<Texture> picture, std::optional<Rect> area = {}, Vector2 anchor = Vector2(0.5f))
        : texture(std::move(picture)), rect(area), pivot(anchor) {}

    /// Its pixels within the texture.
    Rect TextureRect() const;

    /// The same, as shares of the texture.
    Rect Uv() const;

    std::shared_ptr<Texture> texture;  ///< Null is plain white.
    std::optional<Rect> rect;          ///< Pixels from the bottom left. Unset: the whole texture.
    Vector2 pivot{0.5f};               ///< The point that a `SpriteRenderer` puts on its object, in shares of the size.
};

}  // namespace Engine
