#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Engine {

/// The light that reaches a surface from above, from the side and from below, in sun and shadow alike.
struct AmbientLight {
    /// The scenes' own, to read and to change.
    static AmbientLight& Current();

    Color sky{0.74f, 0.77f, 0.85f};
    Color equator{0.72f, 0.71f, 0.77f};
    Color ground{0.56f, 0.62f, 0.74f};
};

/// With the default sky, it shows level ground in just its material's colour.
inline constexpr Color kDaylight{0.32f, 0.28f, 0.18f};

/// All the light in one picture.
struct Lighting {
    /// `AmbientLight::Current` and the first active `Sun`; with none, there is only the former.
    static Lighting OfScenes();

    AmbientLight ambient{};
    Quaternion sunRotation{};  ///< The sun shines along its +z.
    Color sunColor = kDaylight;
    float shadowDistance = 0;  ///< From the eye. 0: no shadows.
};

}  // namespace Engine
