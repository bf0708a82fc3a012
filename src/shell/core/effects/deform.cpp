/*
 * Exposes the effect's fields to content and hands them to its shader. `ShaderEffect` calls
 * `SetProperties` before each blit, so a changed field shows in the next picture.
 */
#include "shell/core/effects/deform.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/texture.h"

namespace Dravix::Shell {

void Deform::Describe(Engine::TypeBuilder<Deform>& type) {
    type.Base<ShaderEffect>()
        .Field("Progress", &Deform::Progress)
        .Field("Force", &Deform::Force)
        .Field("Gradient", &Deform::Gradient)
        .Field("Offset", &Deform::Offset)
        .Field("Scale", &Deform::Scale)
        .Field("Mask", &Deform::Mask);
}

void Deform::SetProperties() {
    material->floats["_Gradient"] = Gradient;
    material->floats["_Force"] = Force;
    material->floats["_Progress"] = Progress;
    // The shader receives four-part vectors, of which the last two parts are filled with 0.
    material->vectors["_Offset"] = {Offset, 0, 0};
    material->vectors["_Scale"] = {Scale, 0, 0};
    material->textures["_DeformTexture"] = Mask;
}

}  // namespace Dravix::Shell
