#include "engine/geometry/mesh_data.h"

#include <glm/ext/matrix_float3x3.hpp>

namespace Engine {

void MeshData::AddTriangle(std::size_t submesh, std::size_t a, std::size_t b, std::size_t c) {
    constexpr float kThinnest = 5e-5f;  // A thinner triangle is what rounding has made of a line.
    const Vector3 ab = vertices[b].position - vertices[a].position, ac = vertices[c].position - vertices[a].position;
    const Vector3 across = glm::cross(ab, ac);
    if (glm::dot(across, across) <= kThinnest * kThinnest * (glm::dot(ab, ab) + glm::dot(ac, ac))) return;
    if (submeshes.size() <= submesh) submeshes.resize(submesh + 1);
    for (const std::size_t index : {a, b, c}) submeshes[submesh].push_back(static_cast<std::uint32_t>(index));
}

void MeshData::Append(const MeshData& part, const Matrix4& placement, Color tint, std::size_t firstSubmesh) {
    const Vector3 x(placement[0]), y(placement[1]), z(placement[2]);
    const bool mirrored = glm::dot(glm::cross(x, y), z) < 0;
    // Normals turn with the cofactors, which keeps them upright on a stretched surface.
    const glm::mat3 turnNormal = glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    const std::size_t first = vertices.size();
    for (const Vertex& vertex : part.vertices) {
        vertices.push_back({Vector3(placement * Vector4(vertex.position, 1)),
                            glm::normalize(turnNormal * (mirrored ? -vertex.normal : vertex.normal)), vertex.uv,
                            vertex.color * tint});
    }
    for (std::size_t submesh = 0; submesh < part.submeshes.size(); ++submesh) {
        const auto& indices = part.submeshes[submesh];
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            AddTriangle(firstSubmesh + submesh, first + indices[i], first + indices[i + (mirrored ? 2 : 1)],
                        first + indices[i + (mirrored ? 1 : 2)]);
        }
    }
}

Bounds MeshData::Measure() const {
    if (vertices.empty()) return {};
    Bounds bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) {
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    }
    return bounds;
}

}  // namespace Engine
