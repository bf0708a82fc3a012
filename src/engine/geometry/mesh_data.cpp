/*
 * Gathers triangles into vertex and index lists and measures the boxes round them. Append copies
 * another mesh's vertices and sends its triangles through AddTriangle, which drops those without
 * area, so vertices that no triangle uses can remain. Measure counts these as well.
 */
#include "engine/geometry/mesh_data.h"

#include <limits>

#include <glm/ext/matrix_float3x3.hpp>

namespace Engine {

Bounds Bounds::Empty() {
    constexpr float kFar = std::numeric_limits<float>::max();
    return {Vector3(kFar), Vector3(-kFar)};
}

void Bounds::Include(Vector3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

std::array<Vector3, 8> Bounds::Corners() const {
    std::array<Vector3, 8> corners;
    // Bits 0, 1 and 2 of i choose the far side in x, y and z: corner 5 is (max.x, min.y, max.z).
    for (int i = 0; i < 8; ++i) corners[i] = {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
    return corners;
}

// The result lies along the axes again, so a turn can make it grow: a unit cube turned 45 degrees
// about y becomes 1.41 wide in x and z.
Bounds Bounds::Transformed(const Matrix4& matrix) const {
    Bounds moved = Empty();
    for (const Vector3& corner : Corners()) moved.Include(matrix * Vector4(corner, 1));
    return moved;
}

void MeshData::AddTriangle(std::size_t submesh, std::size_t a, std::size_t b, std::size_t c) {
    constexpr float kThinnest = 5e-5f;  // A thinner triangle is what rounding has made of a line.
    const Vector3 ab = vertices[b].position - vertices[a].position, ac = vertices[c].position - vertices[a].position;
    const Vector3 across = glm::cross(ab, ac);
    // The length of `across` is base times height, so this limits the height: about 0.00007 when
    // ab and ac are 1 long. The test precedes the resize, so a dropped triangle adds no submesh.
    if (glm::dot(across, across) <= kThinnest * kThinnest * (glm::dot(ab, ab) + glm::dot(ac, ac))) return;
    if (submeshes.size() <= submesh) submeshes.resize(submesh + 1);
    for (const std::size_t index : {a, b, c}) submeshes[submesh].push_back(static_cast<std::uint32_t>(index));
}

void MeshData::Append(const MeshData& part, const Matrix4& placement, Color tint, std::size_t firstSubmesh) {
    const Vector3 x(placement[0]), y(placement[1]), z(placement[2]);
    // The determinant is negative when the placement mirrors. The cofactors then turn normals
    // inside out, which the minus sign below undoes, and b and c change places to keep the front
    // outside.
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
    Bounds bounds = Bounds::Empty();
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
}

}  // namespace Engine
