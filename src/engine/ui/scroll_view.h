#pragma once

#include "engine/ui/draggable.h"

namespace Engine {

/// Lets a finger move a rectangle that is larger than the viewport. It glides on when let go, and springs back from
/// beyond its ends. Content that fits does not move. A `RectClip` on the viewport hides the rest.
class ScrollView : public Draggable {
public:
    static void Describe(TypeBuilder<ScrollView>& type);

    void DragTo(Vector2 travel) override;

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  ///< Unset: its own rectangle.
    bool horizontal = false;
    bool vertical = true;

private:
    void OnLateUpdate() override;
    bool MovesAlong(Axis axis) const override;
    void OnBeginDrag() override;
    void OnEndDrag(Vector2 velocity) override;

    /// The anchored positions at which the content covers the viewport.
    Rect Range() const;

    Vector2 _dragStart;
    Vector2 _velocity;
    bool _gliding = false;
};

}  // namespace Engine
