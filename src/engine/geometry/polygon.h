#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// Whether the points run clockwise, with x to the right and y up.
bool IsClockwise(std::span<const Vector2> polygon);

/// Cuts a clockwise polygon, which may be concave, into clockwise triangles of its points' indices.
/// Throws when it has fewer than three points or crosses itself.
std::vector<std::array<std::size_t, 3>> Triangulate(std::span<const Vector2> polygon);

/// The points that stand for `corner` once it is rounded, at most `maxTurn` degrees apart. The radius shrinks
/// where the arc would take more than half of an edge.
std::vector<Vector2> RoundCorner(Vector2 before, Vector2 corner, Vector2 after, float radius, float maxTurn);

/// Rounds every corner of a line, which is `closed` when its last point leads back to its first.
std::vector<Vector2> RoundCorners(std::span<const Vector2> line, bool closed, float radius, float maxTurn);

/// The number of equal pieces, at least one, into which `amount` divides so that none exceeds `most`.
int PiecesOf(float amount, float most);

}  // namespace Engine
