#pragma once

#include <vector>

#include "engine/geometry/slab.h"

namespace Engine {

/// A level piece of course with any outline: a wide green, a fork. Its surface lies at height 0.
struct DeckShape {
    std::vector<Vector2> outline;  ///< (x, z), either way round.
    bool rails = true;
    std::vector<int> open = {};  ///< The edges that have no rail all the same. Edge 0 leads from point 0 to point 1.
    float rounding = 0;          ///< The radius of the corners, but for those where a rail ends.
    SlabStyle style = {};
};

/// Throws std::invalid_argument for an outline that makes no deck.
MeshData Generate(const DeckShape& deck, MeshUse use);

}  // namespace Engine
