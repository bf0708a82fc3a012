/*
 * Turns one finger's touch into a button press or the drag of a view. Follow measures the way from
 * the start and, past a threshold, looks for a view to drag; End lets go, and clicks if the finger
 * is still on the pressed button. Begin resets neither the dragged view nor the velocity, so a
 * gesture serves one touch.
 */
#include "engine/ui/gesture.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/input/touch.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draggable.h"
#include "engine/ui/event_system.h"

namespace Engine {
namespace {

constexpr float kDragThreshold = 24;      // Canvas units that a finger may slip and still click.
constexpr float kVelocityMemory = 0.05f;  // Seconds.

}  // namespace

void Gesture::Begin(SceneObject* hit) {
    _touched = hit;
    Button* button = hit ? Button::Answering(*hit) : nullptr;
    // A button that another finger already holds is left to that finger.
    if (!button || button->IsPressed()) return;
    _pressed = button;
    button->SetPressed(true);
}

void Gesture::Follow(const Finger& finger) {
    if (!_touched) return;
    if (const float seconds = Time::UnscaledDelta(); seconds > 0) {
        // The weight grows with the frame's length, so smoothing does not depend on the frame
        // rate: at 60 frames a second it is about 0.28.
        _velocity = Lerp(_velocity, finger.scaledDelta / seconds, 1 - std::exp(-seconds / kVelocityMemory));
    }
    const Vector2 travel = (finger.position - finger.startPosition) / Canvas::ScreenScale();
    // Compared in pixels: at 2 pixels a unit the default is 48.
    const float threshold = EventSystem::DragThreshold().value_or(kDragThreshold * Canvas::ScreenScale());
    if (!_dragged && glm::distance(finger.position, finger.startPosition) > threshold) TryToDrag(travel);
    if (_dragged) _dragged->DragTo(travel);
}

void Gesture::End(SceneObject* hit) {
    if (_dragged) _dragged->EndDrag(_velocity);
    if (!_pressed) return;
    _pressed->SetPressed(false);
    if (hit && Button::Answering(*hit) == _pressed.Get()) _pressed->onClick.Raise();
}

/// The nearest view that moves along the drag's axis takes it, so that a list can lie within a page.
void Gesture::TryToDrag(Vector2 travel) {
    const Axis axis = std::abs(travel.x) > std::abs(travel.y) ? Axis::Horizontal : Axis::Vertical;
    for (SceneObject* object = _touched.Get(); object && !_dragged; object = object->Parent()) {
        auto* view = object->GetComponent<Draggable>();
        if (!view || !view->IsInteractable()) continue;
        // The press ends at the first interactable view, even if that refuses the drag and the
        // search goes on upwards.
        if (_pressed) std::exchange(_pressed, nullptr)->SetPressed(false);
        if (view->BeginDrag(axis)) _dragged = view;
    }
}

}  // namespace Engine
