/*
 * Destroys the owner on waking unless showOnAndroid is set.
 */
#include "shell/core/scene/disabler.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"

namespace Dravix::Shell {

void Disabler::Describe(Engine::TypeBuilder<Disabler>& type) {
    type.Field("showOnIOS", &Disabler::showOnIOS)
        .Field("showOnAndroid", &Disabler::showOnAndroid)
        .Field("showOnWebGL", &Disabler::showOnWebGL);
}

void Disabler::OnWake() {
    // The flag starts as false, so a Disabler left at its defaults removes its object.
    if (!showOnAndroid) Owner().Destroy();
}

}  // namespace Dravix::Shell
