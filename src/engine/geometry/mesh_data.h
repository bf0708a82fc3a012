#pragma once

#include <array>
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

/// A box along the axes.
struct Bounds {
    Vector3 min;
    Vector3 max;

    Vector3 Size() const { return max - min; }
    Vector3 Center() const { return (min + max) / 2.0f; }
    bool Overlaps(const Bounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z &&
               min.y <= other.max.y && max.y >= other.min.y;
    }

    /// Holds no point, so that the first `Include` makes it that point.
    static Bounds Empty();
    void Include(Vector3 point);
    std::array<Vector3, 8> Corners() const;

    /// The smallest box that holds this one after the matrix has moved it.
    Bounds Transformed(const Matrix4& matrix) const;
};

/// Triangles as drawing and physics both take them.
struct MeshData {
    std::vector<Vertex> vertices;

    /// One list of vertex indices for each material, three to a triangle. The front of the triangle (a, b, c)
    /// is the side that cross(b - a, c - a) points to: clockwise, as the eye sees it.
    std::vector<std::vector<std::uint32_t>> submeshes;

    /// Joins three of the vertices, unless they enclose no area.
    void AddTriangle(std::size_t submesh, std::size_t a, std::size_t b, std::size_t c);

    /// Adds a placed, tinted copy of `part`, whose submeshes count on from `firstSubmesh`.
    void Append(const MeshData& part, const Matrix4& placement, Color tint = kWhite, std::size_t firstSubmesh = 0);

    Bounds Measure() const;
};

}  // namespace Engine
