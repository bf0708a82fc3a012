#pragma once

#include <optional>
#include <vector>

#include "engine/geometry/track_path.h"

namespace Engine {

/// A lane swept along a path. The middle of its first edge is the origin, and it sets off level along +z.
/// On its surface, u runs across and v along the path, both in world units.
struct TrackShape {
    float width = 6;  ///< Between the rails.
    Rails rails = Rails::Both;
    std::vector<TrackStep> path;
    std::optional<bool> startRail = {};  ///< Unless given, an end is closed where both sides have rails.
    std::optional<bool> endRail = {};    ///< The same, but the end of a kicker is open.
    SlabStyle style = {};
};

MeshData Generate(const TrackShape& track, MeshUse use);

}  // namespace Engine
