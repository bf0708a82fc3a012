/*
 * Answers questions about flat outlines, cuts them into triangles and rounds their corners. Nearly
 * all of it rests on the sign of Side, which tells a right turn from a left one. Triangulate
 * expects a clockwise outline and does not turn it round itself, so callers check with IsClockwise
 * first. Rounding puts several points in place of one, so it has to come before the outline is
 * triangulated.
 */
#include "engine/geometry/polygon.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace Engine {
namespace {

/// Positive when `point` lies to the right of the line from `from` to `to`.
float Side(Vector2 from, Vector2 to, Vector2 point) {
    // This is twice the area of the triangle (from, to, point), positive when it runs clockwise:
    // (0, 0), (0, 1), (1, 0) gives 1.
    return (to.y - from.y) * (point.x - from.x) - (to.x - from.x) * (point.y - from.y);
}

bool CrossesItself(std::span<const Vector2> polygon) {
    constexpr float kTouching = -1e-8f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        // Starting at i + 2 skips the neighbouring edge. The last edge also meets the first, but
        // there d equals a, one Side is 0, and the product does not pass kTouching. Outlines that
        // merely touch themselves are let through in the same way.
        for (std::size_t j = i + 2; j < polygon.size(); ++j) {
            const Vector2 a = polygon[i], b = polygon[i + 1], c = polygon[j], d = polygon[(j + 1) % polygon.size()];
            if (Side(a, b, c) * Side(a, b, d) < kTouching && Side(c, d, a) * Side(c, d, b) < kTouching) return true;
        }
    }
    return false;
}

}  // namespace

bool IsClockwise(std::span<const Vector2> polygon) {
    float area = 0;
    // Triangles that fan out from point 0 are summed with their signs, so those outside a concave
    // outline cancel out. Fewer than three points give 0, which counts as not clockwise.
    for (std::size_t i = 2; i < polygon.size(); ++i) area += Side(polygon[0], polygon[i - 1], polygon[i]);
    return area > 0;
}

std::vector<std::array<std::size_t, 3>> Triangulate(std::span<const Vector2> polygon) {
    if (polygon.size() < 3) throw std::invalid_argument("an outline needs at least three points");
    if (CrossesItself(polygon)) throw std::invalid_argument("the outline crosses itself");

    std::vector<std::size_t> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    const auto cornerAt = [&left](std::size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    // An ear is a corner that points outwards and holds no other point.
    const auto isEar = [&](std::size_t i) {
        const auto corner = cornerAt(i);
        const Vector2 a = polygon[corner[0]], b = polygon[corner[1]], c = polygon[corner[2]];
        return Side(a, b, c) >= 0 && std::ranges::none_of(left, [&](std::size_t other) {
                   const Vector2 p = polygon[other];
                   // Points are compared by place and not by index, so another point that
                   // coincides with a corner of the ear does not block it.
                   return p != a && p != b && p != c && Side(a, b, p) >= 0 && Side(b, c, p) >= 0 && Side(c, a, p) >= 0;
               });
    };

    std::vector<std::array<std::size_t, 3>> triangles;
    // Each round cuts one corner off, so n points make n - 2 triangles. If no corner passes as an
    // ear, the last one is cut all the same, and the loop still ends. A straight corner passes too
    // and gives a triangle without area.
    while (left.size() >= 3) {
        std::size_t ear = 0;
        while (ear < left.size() - 1 && !isEar(ear)) ++ear;
        triangles.push_back(cornerAt(ear));
        left.erase(left.begin() + ear);
    }
    return triangles;
}

std::vector<Vector2> RoundCorner(Vector2 before, Vector2 corner, Vector2 after, float radius, float maxTurn) {
    const float room = std::min(glm::distance(before, corner), glm::distance(corner, after)) / 2;
    if (radius <= 0 || room <= 0) return {corner};
    const Vector2 in = glm::normalize(corner - before);
    // The angle by which the line changes direction: 0 is straight on and 90 a square corner. The
    // clamp keeps rounding from pushing acos out of its domain.
    const float turn = std::acos(std::clamp(glm::dot(in, glm::normalize(after - corner)), -1.0f, 1.0f));
    if (glm::degrees(turn) < maxTurn / 2) return {corner};

    // The arc starts and ends `reach` away from the corner. With a radius of 1 at a square corner
    // between edges 1 long, room is 0.5, so reach and radius both become 0.49. The 0.98 leaves a
    // gap between the arcs at either end of an edge, whose points would otherwise coincide.
    const float reach = std::min(radius * std::tan(turn / 2), room * 0.98f);
    radius = reach / std::tan(turn / 2);
    const Vector2 inwards = Side(before, corner, after) > 0 ? Vector2(in.y, -in.x) : Vector2(-in.y, in.x);
    const int pieces = PiecesOf(glm::degrees(turn), maxTurn);
    std::vector<Vector2> arc;
    for (int i = 0; i <= pieces; ++i) {
        const float angle = turn * i / pieces;
        arc.push_back(corner + in * (radius * std::sin(angle) - reach) + inwards * radius * (1 - std::cos(angle)));
    }
    return arc;
}

std::vector<Vector2> RoundCorners(std::span<const Vector2> line, bool closed, float radius, float maxTurn) {
    std::vector<Vector2> rounded;
    const std::size_t count = line.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The ends of an open line get radius 0 and stay exactly where they are; the neighbour
        // that the index wraps round to then has no effect.
        const bool isEnd = !closed && (i == 0 || i == count - 1);
        const auto arc =
            RoundCorner(line[(i + count - 1) % count], line[i], line[(i + 1) % count], isEnd ? 0 : radius, maxTurn);
        rounded.insert(rounded.end(), arc.begin(), arc.end());
    }
    return rounded;
}

int PiecesOf(float amount, float most) {
    // The 0.01 absorbs rounding, so that 90 by 45 gives 2 even if the quotient comes out just
    // above 2, while 91 by 45 gives 3. An amount of 0 still gives one piece.
    return std::max(1, static_cast<int>(std::ceil(std::abs(amount) / most - 0.01f)));
}

}  // namespace Engine
