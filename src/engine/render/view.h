#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Engine {

/// Where a picture of the world is taken from.
struct View {
    Vector3 position;
    Quaternion rotation;
    Matrix4 projection;
    Color background;

    /// From the world into clip space.
    Matrix4 ViewProjection() const;
};

}  // namespace Engine
