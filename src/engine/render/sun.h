#pragma once

#include "engine/render/lighting.h"
#include "engine/scene/component.h"

namespace Engine {

/// The one directional light. It shines along its object's +z.
class Sun final : public Component {
public:
    static void Describe(TypeBuilder<Sun>& type);

    Color color = kDaylight;
    float shadowDistance = 150;  ///< From the eye. 0: no shadows.
};

}  // namespace Engine
