#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Engine {

struct Vertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Color color = kWhite;  ///< Multiplies the material's colour.
};

/// Triangles as drawing and physics both take them.
struct MeshData {
    std::vector<Vertex> vertices;

    /// One list of vertex indices for each material, three to a triangle. The front of the triangle (a, b, c)
    /// is the side that cross(b - a, c - a) points to: clockwise, as the eye sees it.
    std::vector<std::vector<std::uint32_t>> submeshes;
};

}  // namespace Engine
