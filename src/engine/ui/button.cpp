/*
 * Finds the button that a touch belongs to and animates its dip. A change of the pressed state
 * stores the current depth and the time, from which `Depth` works out the curve whenever `Affect`
 * asks for it.
 */
#include "engine/ui/button.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

constexpr double kPressRate = 40;  // Each per second.
constexpr double kReleaseRate = 14;
constexpr double kReleaseSwing = 22;  // Radians a second: it springs a little past its size.

}  // namespace

void Button::Describe(TypeBuilder<Button>& type) {
    type.Base<UiComponent>()
        .Field("onClick", &Button::onClick)
        .Field("interactable", &Button::interactable)
        .Field("pressedScale", &Button::pressedScale)
        .Field("disabledTint", &Button::disabledTint);
}

Button* Button::Answering(const SceneObject& hit) {
    // The search ends at the nearest button: if that one is off, a button further up does not
    // answer instead.
    auto* button = hit.GetComponentInParent<Button>();
    return button && button->interactable && button->IsInteractable() ? button : nullptr;
}

void Button::SetPressed(bool pressed) {
    // Comes first, as `Depth` reads the two fields set below. A release halfway down thus starts
    // from there without a jump.
    _depthAtChange = Depth();
    _changedAt = Time::Real();
    _pressed = pressed;
}

void Button::Affect(UiState& state) const {
    if (!interactable) state.tint = state.tint * disabledTint;
    const float scale = Lerp(1.0f, pressedScale, Depth());
    if (scale == 1) return;
    const Vector3 middle = GetTransform().TransformPoint({GetRectTransform().LocalRect().Center(), 0});
    // Scales about the middle: with the middle at 100 and a scale of 0.9, the offset of 10 plus 90
    // leaves it at 100.
    state.distortion *= Compose(middle * (1 - scale), {}, Vector3(scale));
}

float Button::Depth() const {
    const double age = Time::Real() - _changedAt;
    if (_pressed) return Lerp(1.0f, _depthAtChange, static_cast<float>(std::exp(-age * kPressRate)));
    return _depthAtChange * static_cast<float>(std::exp(-age * kReleaseRate) * std::cos(age * kReleaseSwing));
}

}  // namespace Engine
