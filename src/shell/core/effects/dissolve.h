#pragma once

#include "shell/core/effects/shader_effect.h"

namespace Dravix::Shell {

/// Dissolves the camera's picture into a colour, in the pattern of a mask.
class Dissolve final : public ShaderEffect {
public:
    static void Describe(Engine::TypeBuilder<Dissolve>& type);

    Dissolve() : ShaderEffect("dissolve") {}

    float Progress = 0;
    float Gradient = 1;      ///< The width of the soft edge.
    Engine::Vector2 Offset;  ///< Replaced for each picture, so that the mask moves with the camera.
    Engine::Vector2 Scale{1, 1};
    std::shared_ptr<Engine::Texture> DissolveMask;
    Engine::Color DissolveColor;
    float PerspectiveFactor = 1;

private:
    void SetProperties() override;
};

}  // namespace Dravix::Shell
