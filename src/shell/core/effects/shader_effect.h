#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/render/image_effect.h"
#include "engine/render/material.h"

namespace Dravix::Shell {

/// An image effect that draws the camera's picture through a material of its own.
class ShaderEffect : public Engine::ImageEffect {
public:
    static void Describe(Engine::TypeBuilder<ShaderEffect>& type);

    void OnRenderImage(const Engine::Texture& source, Engine::RenderTexture& destination) final;

    std::string shader;
    std::shared_ptr<Engine::Material> material;  ///< Made from `shader` when the effect wakes.

protected:
    explicit ShaderEffect(std::string usualShader) : shader(std::move(usualShader)) {}

    void OnWake() override;

    /// Copies the effect's settings into `material`, before each picture.
    virtual void SetProperties() = 0;
};

}  // namespace Dravix::Shell
