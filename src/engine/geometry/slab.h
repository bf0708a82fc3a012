#pragma once

#include <vector>

#include "engine/geometry/sweep.h"
#include "engine/reflect/describe.h"

namespace Engine {

/// The submeshes of a piece of course.
enum SlabSubmesh : std::size_t { kSurfaceSubmesh, kRailSubmesh, kBaseSubmesh };

/// The eye gets rounded edges and few triangles. The ball gets plain, upright faces and finer curves.
enum class MeshUse { Drawing, Collision };

/// The build of a piece of course. Rails stand outside the playing surface.
struct SlabStyle {
    static void Describe(TypeBuilder<SlabStyle>& type);

    float thickness = 1.2f;
    float railHeight = 0.75f;
    float railWidth = 0.6f;
};

/// A point on the edge of a playing surface.
struct EdgePoint : RimPoint {
    bool rail = false;  ///< Whether one stands from here to the next point.
};

/// The degrees that a curve may turn from one piece to the next. A ball loses speed at each kink.
constexpr float MaxTurn(MeshUse use) {
    return use == MeshUse::Drawing ? 7.5f : 3.75f;
}

/// Adds the rails and the slab's sides along the clockwise edge of a playing surface.
void AddSlabEdge(MeshData& mesh, std::span<const EdgePoint> edge, const SlabStyle& style, MeshUse use);

}  // namespace Engine
