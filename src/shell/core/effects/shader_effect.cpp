/*
 * Holds the steps that the effects share: waking builds a material from the shader, and each
 * picture is then drawn through it.
 */
#include "shell/core/effects/shader_effect.h"

#include "engine/core/ref.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"

namespace Dravix::Shell {

void ShaderEffect::Describe(Engine::TypeBuilder<ShaderEffect>& type) {
    type.Field("shader", &ShaderEffect::shader);
}

void ShaderEffect::OnWake() {
    material = std::make_shared<Engine::Material>(shader);
}

void ShaderEffect::OnRenderImage(const Engine::Texture& source, Engine::RenderTexture& destination) {
    // There is no material until `OnWake` has run.
    if (!material) throw Engine::NullReferenceError();
    // Comes before the blit, which draws with the values set here.
    SetProperties();
    Engine::Graphics::Blit(source, destination.Target(), *material);
}

}  // namespace Dravix::Shell
