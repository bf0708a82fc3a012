/*
 * Eases the blur towards `Progress` and converts its length to pixels, carrying the eased value
 * and its velocity from one picture to the next.
 */
#include "shell/core/effects/directional_blur.h"

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/graphics.h"

namespace Dravix::Shell {

void DirectionalBlur::Describe(Engine::TypeBuilder<DirectionalBlur>& type) {
    type.Base<ShaderEffect>()
        .Field("smoothTime", &DirectionalBlur::smoothTime)
        .Field("Progress", &DirectionalBlur::Progress)
        .Field("blurStrength", &DirectionalBlur::blurStrength)
        .Field("ScreenSpaceCenter", &DirectionalBlur::ScreenSpaceCenter);
}

float DirectionalBlur::Dpi() {
    const float reported = Engine::App::ScreenDpi();
    return reported > 0 ? reported : DefaultDpi;
}

void DirectionalBlur::OnWake() {
    if (!Engine::Graphics::IsShaderSupported(shader)) {
        SetEnabled(false);
        Engine::Log::Error("Shader not supported");
        // Leaves `material` unset, so the effect has to stay disabled: `OnRenderImage` throws
        // without one.
        return;
    }
    // Creates the material that the next line writes to.
    ShaderEffect::OnWake();
    material->floats["_ScreenDensity"] = Dpi();
}

void DirectionalBlur::SetProperties() {
    _actualProgress =
        Engine::SmoothDamp(_actualProgress, Progress, _progressVelocity, smoothTime, Engine::Time::Delta());
    // Inches times pixels per inch: progress 0.5, strength 0.2 and 458 pixels to the inch give
    // 45.8 pixels.
    material->floats["_Progress"] = _actualProgress * blurStrength * Dpi();
    material->vectors["_Center"] = {ScreenSpaceCenter, 0, 0};
}

}  // namespace Dravix::Shell
