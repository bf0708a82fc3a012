#include "shell/core/effects/shock_wave.h"

#include "engine/reflect/type_builder.h"

namespace Dravix::Shell {

void ShockWave::Describe(Engine::TypeBuilder<ShockWave>& type) {
    type.Base<ShaderEffect>()
        .Field("Progress", &ShockWave::Progress)
        .Field("WaveWidth", &ShockWave::WaveWidth)
        .Field("Force", &ShockWave::Force)
        .Field("Origin", &ShockWave::Origin);
}

void ShockWave::SetProperties() {
    material->floats["_Progress"] = Progress;
    material->floats["_Width"] = WaveWidth;
    material->floats["_Force"] = Force;
    material->vectors["_Origin"] = {Origin, 0, 0};
}

}  // namespace Dravix::Shell
