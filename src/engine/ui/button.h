#pragma once

#include "engine/ui/ui_component.h"

namespace Engine {

/// Clicks when a finger goes down and up on its rectangle, or on a graphic below it. It needs no graphic of its own.
class Button final : public UiComponent {
public:
    static void Describe(TypeBuilder<Button>& type);

    /// The button that a finger on `hit` presses: the nearest at or above it, if that is interactable.
    static Button* Answering(const SceneObject& hit);

    bool IsPressed() const { return _pressed; }
    void SetPressed(bool pressed);

    void Affect(UiState& state) const override;
    bool IsRaycastTarget() const override { return true; }

    Event<> onClick;
    bool interactable = true;
    float pressedScale = 0.9f;                 ///< Only its picture dips: its transform is left to animators.
    Color disabledTint{0.8f, 0.8f, 0.82f, 1};  ///< While its own `interactable` is off.

private:
    /// From 0 at rest to 1 when down. It is worked out from the time, so that a button needs no update.
    float Depth() const;

    bool _pressed = false;
    float _depthAtChange = 0;
    double _changedAt = 0;  ///< Real time.
};

}  // namespace Engine
