#pragma once

#include <memory>
#include <vector>

#include "engine/render/renderer.h"

namespace Engine {

/// Draws a mesh at its object.
class MeshRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    void OnDraw(DrawList& list, const View& view) override;

    std::shared_ptr<Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;  ///< One for each submesh; the last serves for any more.
    bool castShadows = true;
};

}  // namespace Engine
