#pragma once

#include "shell/core/effects/shader_effect.h"

namespace Dravix::Shell {

/// Pushes the camera's picture about, in the directions that a mask gives.
class Deform final : public ShaderEffect {
public:
    static void Describe(Engine::TypeBuilder<Deform>& type);

    Deform() : ShaderEffect("deform") {}

    float Progress = 0;
    float Force = 0;  ///< The longest push, as a share of the picture's size.
    float Gradient = 1;
    Engine::Vector2 Offset;
    Engine::Vector2 Scale{1, 1};
    std::shared_ptr<Engine::Texture> Mask;

private:
    void SetProperties() override;
};

}  // namespace Dravix::Shell
