/*
 * Gathers draws for one view, each with a style and the current sort key. Meshes keep their own
 * geometry, while loose triangles share the list's vertex and index arrays and join the previous
 * draw where they can. SortByQueue then puts the draws in order.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "engine/geometry/mesh.h"
#include "engine/render/material.h"

namespace Engine {

void DrawList::AddMesh(const std::shared_ptr<const Mesh>& mesh, std::size_t submesh, const DrawStyle& style) {
    if (!mesh || !style.material) return;
    const auto& submeshes = mesh->Data().submeshes;
    if (submesh >= submeshes.size() || submeshes[submesh].empty()) return;
    std::size_t firstIndex = 0;
    // Submeshes lie one after another in the index order, so after two of 6 and 12 indices the
    // third starts at 18.
    for (std::size_t before = 0; before < submesh; ++before) firstIndex += submeshes[before].size();
    _draws.push_back({style, _key, mesh, firstIndex, submeshes[submesh].size()});
}

void DrawList::AddTriangles(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices,
                            const DrawStyle& style) {
    if (indices.empty() || !style.material) return;
    // Only the very last draw can be extended, because its indices must stay contiguous and
    // nothing may be drawn out of turn.
    if (_draws.empty() || _draws.back().mesh || _draws.back().key != _key || _draws.back().style != style) {
        _draws.push_back({style, _key, nullptr, _indices.size(), 0});
    }
    _draws.back().indexCount += indices.size();
    // Read before the vertices are added: with 4 already stored, indices 0, 1, 2 become 4, 5, 6.
    const auto firstVertex = static_cast<std::uint32_t>(_vertices.size());
    for (const std::uint32_t index : indices) _indices.push_back(firstVertex + index);
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

void DrawList::AddQuads(std::span<const DrawVertex> vertices, const DrawStyle& style) {
    static constexpr std::array<std::uint32_t, 6> kQuad{0, 1, 2, 0, 2, 3};
    // Corners go around the edge of each quad, and fewer than four left over are ignored.
    for (; vertices.size() >= 4; vertices = vertices.subspan(4)) AddTriangles(vertices.first(4), kQuad, style);
}

void DrawList::AddRect(const Rect& area, const Rect& uv, const DrawStyle& style) {
    const std::array<DrawVertex, 4> corners{{
        {{area.min, 0}, uv.min},
        {{area.min.x, area.max.y, 0}, {uv.min.x, uv.max.y}},
        {{area.max, 0}, uv.max},
        {{area.max.x, area.min.y, 0}, {uv.max.x, uv.min.y}},
    }};
    AddQuads(corners, style);
}

void DrawList::AddCopy(Draw draw, const Material& material) {
    // Keeps the geometry and matrix and resets the rest of the style. The material is held by
    // plain pointer, so it must outlive the list.
    draw.style = {.material = &material, .matrix = draw.style.matrix};
    _draws.push_back(std::move(draw));
}

void DrawList::CoverAllBefore() {
    _draws.clear();
    _vertices.clear();
    _indices.clear();
    _isOpaque = true;
}

void DrawList::SortByQueue() {
    const auto rank = [](const Draw& draw) {
        const int queue = draw.style.material->renderQueue;
        // Transparent draws go from far to near, as distances 9 and 2 become -9 and -2. Others all
        // get 0 and, thanks to the stable sort, stay in the order they were added.
        return std::tuple(queue, draw.key.order, queue >= Material::kTransparentQueue ? -draw.key.distance : 0);
    };
    std::stable_sort(_draws.begin(), _draws.end(), [&](const Draw& a, const Draw& b) { return rank(a) < rank(b); });
}

}  // namespace Engine
