#pragma once

#include "shell/core/effects/shader_effect.h"

namespace Dravix::Shell {

/// Bends the camera's picture along a ring. Lengths are shares of the picture's height.
class ShockWave final : public ShaderEffect {
public:
    static void Describe(Engine::TypeBuilder<ShockWave>& type);

    ShockWave() : ShaderEffect("shock_wave") {}

    float Progress = 0;  ///< The ring's radius.
    float WaveWidth = 0.1f;
    float Force = 0.1f;
    Engine::Vector2 Origin;  ///< From (0, 0) at the bottom left to (1, 1).

private:
    void SetProperties() override;
};

}  // namespace Dravix::Shell
