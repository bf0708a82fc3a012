/*
 * Adds each submesh of a mesh to the draw list, placed by the object's transform and with a
 * material chosen by index.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/geometry/mesh.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"
#include "engine/scene/transform.h"

namespace Engine {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Base<Renderer>()
        .Field("mesh", &MeshRenderer::mesh)
        .Field("materials", &MeshRenderer::materials)
        .Field("castShadows", &MeshRenderer::castShadows);
}

void MeshRenderer::OnDraw(DrawList& list, const View& /*view*/) {
    if (!mesh || materials.empty()) return;
    DrawStyle style{.matrix = GetTransform().LocalToWorld()};
    for (std::size_t submesh = 0; submesh < mesh->Data().submeshes.size(); ++submesh) {
        // Submeshes past the last material share it: with 2 materials, submeshes 0 to 3 get 0, 1,
        // 1 and 1.
        style.material = materials[std::min(submesh, materials.size() - 1)].get();
        // Set anew each time, as the style is reused. A null material casts no shadow.
        style.castsShadow = castShadows && style.material && style.material->blending == Blending::Opaque;
        list.AddMesh(mesh, submesh, style);
    }
}

}  // namespace Engine
