/*
 * Turns an outline into a slab: a top face at height 0, a base below it, and an edge whose points
 * say whether a rail follows. Whichever way the outline runs, its points are passed on clockwise.
 */
#include "engine/geometry/deck_shape.h"

#include <algorithm>
#include <stdexcept>

#include "engine/geometry/polygon.h"

namespace Engine {

MeshData Generate(const DeckShape& deck, MeshUse use) {
    const int count = static_cast<int>(deck.outline.size());
    std::vector<bool> railed(count, deck.rails);
    for (const int edge : deck.open) {
        if (edge < 0 || edge >= count) throw std::invalid_argument("open names an edge that the outline lacks");
        railed[edge] = false;
    }

    std::vector<Vector2> outline;
    std::vector<EdgePoint> edge;
    const bool clockwise = IsClockwise(deck.outline);
    for (int n = 0; n < count; ++n) {
        const int i = clockwise ? n : count - 1 - n;
        const int previous = (i + count - 1) % count;
        // Where a rail ends the corner stays a single sharp point, so an arc never mixes railed
        // and open edges.
        const float radius = railed[previous] == railed[i] ? deck.rounding : 0;
        auto arc =
            RoundCorner(deck.outline[previous], deck.outline[i], deck.outline[(i + 1) % count], radius, MaxTurn(use));
        if (!clockwise) std::ranges::reverse(arc);
        for (const Vector2& point : arc) {
            outline.push_back(point);
            // A point carries the rail of the edge ahead of it. Going backwards over four points,
            // n = 0 gives i = 3, and the way on to point 2 is edge 2, which is `previous`.
            edge.push_back({{{point.x, 0, point.y}, kUp, point}, railed[clockwise ? i : previous]});
        }
    }

    MeshData mesh;
    Fill(mesh, kSurfaceSubmesh, outline, 0, true);
    Fill(mesh, kBaseSubmesh, outline, -deck.style.thickness, false);
    AddSlabEdge(mesh, edge, deck.style, use);
    return mesh;
}

}  // namespace Engine
