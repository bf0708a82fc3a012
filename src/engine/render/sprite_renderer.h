#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace Engine {

class Sprite;

/// Draws a sprite in the world, upright in its object's x-y plane.
class SpriteRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<SpriteRenderer>& type);

    void OnDraw(DrawList& list, const View& view) override;

    std::shared_ptr<Sprite> sprite;  ///< Null is a plain rectangle.
    std::shared_ptr<Material> material = Material::Transparent();
    Color color = kWhite;
    Vector2 size{1, 1};
};

}  // namespace Engine
