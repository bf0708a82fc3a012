/*
 * Gathers the light for a picture from the run's ambient light and the first enabled sun.
 */
#include "engine/render/lighting.h"

#include "engine/core/per_run.h"
#include "engine/render/sun.h"
#include "engine/scene/scenes.h"

namespace Engine {

AmbientLight& AmbientLight::Current() {
    return PerRun<AmbientLight>();
}

Lighting Lighting::OfScenes() {
    for (const Sun* sun : Scenes::FindAll<Sun>()) {
        if (!sun->Enabled()) continue;
        return {AmbientLight::Current(), sun->GetTransform().Rotation(), sun->color, sun->shadowDistance};
    }
    // The default sunColor is daylight, so having no sun must be said with black.
    return {.ambient = AmbientLight::Current(), .sunColor = kBlack};
}

}  // namespace Engine
