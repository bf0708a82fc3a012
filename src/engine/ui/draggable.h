#pragma once

#include "engine/ui/axis.h"
#include "engine/ui/ui_component.h"

namespace Engine {

/// A view that one finger at a time can drag. Distances are canvas units.
class Draggable : public UiComponent {
public:
    bool IsRaycastTarget() const override { return true; }

    /// False when it does not move along that axis, or another finger has it.
    bool BeginDrag(Axis axis) {
        if (_dragged || !MovesAlong(axis)) return false;
        _dragged = true;
        OnBeginDrag();
        return true;
    }

    /// `travel` is the finger's whole way so far.
    virtual void DragTo(Vector2 travel) = 0;

    void EndDrag(Vector2 velocity) {
        _dragged = false;
        OnEndDrag(velocity);
    }

protected:
    bool IsDragged() const { return _dragged; }

    /// `value`, held back like a rubber band where it goes beyond `min` or `max`: by less than `slack`.
    static float Resisted(float value, float min, float max, float slack) {
        const float within = glm::clamp(value, min, max);
        const float excess = value - within;
        return within + excess * slack / (2 * slack + glm::abs(excess));
    }

private:
    virtual bool MovesAlong(Axis axis) const = 0;
    virtual void OnBeginDrag() = 0;
    virtual void OnEndDrag(Vector2 velocity) = 0;

    bool _dragged = false;
};

}  // namespace Engine
