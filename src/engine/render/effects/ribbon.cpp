/*
 * Builds a flat strip of triangles along the points, two vertices to a point, and widens it at
 * right angles to both the path and the line to the eye.
 */
#include "engine/render/effects/ribbon.h"

#include "engine/render/draw_list.h"
#include "engine/render/view.h"

namespace Engine {

void DrawRibbon(DrawList& list, const View& view, std::span<const RibbonPoint> points, const Material* material) {
    if (points.size() < 2) return;
    const std::size_t last = points.size() - 1;
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    Vector3 side;
    for (std::uint32_t i = 0; i <= last; ++i) {
        const RibbonPoint& point = points[i];
        // The direction runs from the neighbour before to the one after, which smooths bends; an
        // end point stands in for the neighbour it lacks.
        const Vector3 along = points[std::min<std::size_t>(i + 1, last)].position - points[i > 0 ? i - 1 : 0].position;
        const Vector3 across = Normalized(glm::cross(along, view.position - point.position));
        // Where the band doubles back, as at a bounce, its edges must not change sides.
        if (across != Vector3()) side = glm::dot(across, side) < 0 ? -across : across;

        const float u = static_cast<float>(i) / static_cast<float>(last);
        vertices.push_back({point.position - side * point.width / 2.0f, {u, 0}, point.color});
        vertices.push_back({point.position + side * point.width / 2.0f, {u, 1}, point.color});
        // Two triangles join this pair of vertices to the next: for point 0, they are 0, 1, 3 and
        // 0, 3, 2.
        if (i < last) indices.insert(indices.end(), {2 * i, 2 * i + 1, 2 * i + 3, 2 * i, 2 * i + 3, 2 * i + 2});
    }
    list.AddTriangles(vertices, indices, {.material = material});
}

}  // namespace Engine
