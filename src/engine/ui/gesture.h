#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Engine {

class Button;
class Draggable;
class Finger;
class SceneObject;

/// What one finger does to the UI, from down to up: it presses a button, or it drags a view, and then clicks nothing.
class Gesture {
public:
    /// `hit` is the topmost UI object under the finger, or null.
    void Begin(SceneObject* hit);
    /// In every frame while the finger is down.
    void Follow(const Finger& finger);
    void End(SceneObject* hit);

private:
    void TryToDrag(Vector2 travel);

    Ref<SceneObject> _touched;
    Ref<Button> _pressed;
    Ref<Draggable> _dragged;
    Vector2 _velocity;  ///< Canvas units a second, smoothed.
};

}  // namespace Engine
