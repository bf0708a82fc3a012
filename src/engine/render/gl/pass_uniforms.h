#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Engine {

/// What all the draws of a pass share: the block `Pass` of common.glsl, byte for byte.
struct PassUniforms {
    Matrix4 viewProjection{};
    Matrix4 shadowMatrix{0.0f};  ///< Zero puts every point in front of all that casts a shadow.
    Vector4 shadowTexel{};
    Vector4 eye{};
    Vector4 toSun{};
    Color sunColor{};
    Color skyColor{};
    Color equatorColor{};
    Color groundColor{};
    Vector2 targetSize{};
    float time = 0;
    float padding = 0;
};

}  // namespace Engine
