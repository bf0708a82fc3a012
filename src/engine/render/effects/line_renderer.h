#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace Engine {

/// Draws a line through points in the world.
class LineRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<LineRenderer>& type);

    void OnDraw(DrawList& list, const View& view) override;

    std::vector<Vector3> points;
    float width = 0.1f;
    Color color = kWhite;
    std::shared_ptr<Material> material = Material::Transparent();
};

}  // namespace Engine
