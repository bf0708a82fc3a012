/*
 * Turns its object a little in each update, scaled by the time step so that the pace does not
 * depend on the frame rate.
 */
#include "shell/core/ui/ui_rotator.h"

#include "engine/core/time.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/transform.h"

namespace Dravix::Shell {

void UIRotator::Describe(Engine::TypeBuilder<UIRotator>& type) {
    type.Field("rotationSpeed", &UIRotator::rotationSpeed);
}

void UIRotator::OnUpdate() {
    GetTransform().SetEulerAngles(GetTransform().EulerAngles() + rotationSpeed * Engine::Time::Delta());
}

}  // namespace Dravix::Shell
