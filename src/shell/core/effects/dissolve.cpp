/*
 * Exposes the dissolve's fields to content and copies them into the material before each blit,
 * after working out the mask's offset from the camera's position.
 */
#include "shell/core/effects/dissolve.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"

namespace Dravix::Shell {

void Dissolve::Describe(Engine::TypeBuilder<Dissolve>& type) {
    type.Base<ShaderEffect>()
        .Field("Progress", &Dissolve::Progress)
        .Field("Gradient", &Dissolve::Gradient)
        .Field("Offset", &Dissolve::Offset)
        .Field("Scale", &Dissolve::Scale)
        .Field("DissolveMask", &Dissolve::DissolveMask)
        .Field("DissolveColor", &Dissolve::DissolveColor)
        .Field("PerspectiveFactor", &Dissolve::PerspectiveFactor);
}

void Dissolve::SetProperties() {
    // Must come before the offset is copied below, and overwrites what content set. A position of
    // (4, 2) with a factor of 0.5 gives (2, 1); a factor of 0 keeps the mask still.
    Offset = Engine::Vector2(GetTransform().Position()) * PerspectiveFactor;
    material->floats["_Gradient"] = Gradient;
    material->floats["_Progress"] = Progress;
    material->vectors["_Offset"] = {Offset, 0, 0};
    material->vectors["_Scale"] = {Scale, 0, 0};
    material->textures["_Mask"] = DissolveMask;
    material->colors["_DissolveColor"] = DissolveColor;
}

}  // namespace Dravix::Shell
