#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

class Painter;
class RectTransform;

/// What the UI components of an object hand down to the object itself and to all below it.
struct UiState {
    Color tint = kWhite;
    bool interactable = true;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;  ///< Pixels.
    Matrix4 distortion;        ///< Moves the picture within the world, but not what a finger can touch.

    /// Takes in the object's enabled UI components.
    void Enter(const SceneObject& object);
};

/// A component that lives on a canvas, within its object's rectangle.
class UiComponent : public Component {
public:
    static void Describe(TypeBuilder<UiComponent>& type);

    RectTransform& GetRectTransform() const;

    /// Whether it is enabled and nothing on its object or above forbids input.
    bool IsInteractable() const;

    virtual void Affect(UiState& /*state*/) const {}
    /// Whether its rectangle stops a finger.
    virtual bool IsRaycastTarget() const { return false; }
    virtual void Paint(Painter& /*painter*/) const {}

private:
    mutable Ref<RectTransform> _rectTransform;
};

}  // namespace Engine
