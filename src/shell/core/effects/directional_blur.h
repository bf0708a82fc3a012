#pragma once

#include "shell/core/effects/shader_effect.h"

namespace Dravix::Shell {

/// Smears the camera's picture outwards from a point, easing towards the strength that it is given.
class DirectionalBlur final : public ShaderEffect {
public:
    static void Describe(Engine::TypeBuilder<DirectionalBlur>& type);

    DirectionalBlur() : ShaderEffect("directional_blur") {}

    /// The screen's pixels to an inch, or `DefaultDpi` when it does not say.
    static float Dpi();
    static constexpr float DefaultDpi = 458;

    float smoothTime = 0;  ///< Seconds.
    float Progress = 0;
    float blurStrength = 0;             ///< The length of the smear at full progress, in inches.
    Engine::Vector2 ScreenSpaceCenter;  ///< From (0, 0) at the bottom left to (1, 1).

private:
    void OnWake() override;
    void SetProperties() override;

    float _actualProgress = 0;
    float _progressVelocity = 0;
};

}  // namespace Dravix::Shell
