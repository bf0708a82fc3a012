/*
 * Moves the content by its anchored position, under the finger during a drag and by its own speed
 * afterwards. `OnBeginDrag` notes the start and stops any glide, `DragTo` places the content
 * relative to that start, and `OnEndDrag` hands the speed to `OnLateUpdate`, which runs until both
 * axes rest. All of them work within `Range`, measured afresh from the world bounds.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

constexpr float kSlack = 240;
constexpr float kGlideFriction = 2.5f;  // These three per second.
constexpr float kEdgeFriction = 30;
constexpr float kSpringRate = 12;
constexpr float kRestSpeed = 5;
constexpr float kRestDistance = 0.5f;

}  // namespace

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
    type.Base<UiComponent>()
        .Field("content", &ScrollView::content)
        .Field("viewport", &ScrollView::viewport)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical);
}

void ScrollView::DragTo(Vector2 travel) {
    if (!content) return;
    const Rect range = Range();
    Vector2 position = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (!MovesAlong(static_cast<Axis>(axis))) continue;
        // Counted from the drag's start and not from the current position, so that the resistance
        // is not applied again to its own result.
        position[axis] = Resisted(_dragStart[axis] + travel[axis], range.min[axis], range.max[axis], kSlack);
    }
    content->SetAnchoredPosition(position);
}

void ScrollView::OnLateUpdate() {
    if (!_gliding || !content) return;
    const float seconds = Time::UnscaledDelta();
    const Rect range = Range();
    Vector2 position = content->AnchoredPosition();
    _gliding = false;
    for (int axis = 0; axis < 2; ++axis) {
        if (!MovesAlong(static_cast<Axis>(axis))) continue;
        position[axis] += _velocity[axis] * seconds;
        const float within = glm::clamp(position[axis], range.min[axis], range.max[axis]);
        // What sticks out beyond the range shrinks exponentially, to about 30% in a tenth of a
        // second, whatever the frame rate. Beyond an end the speed also dies off much faster.
        const float excess = (position[axis] - within) * std::exp(-kSpringRate * seconds);
        _velocity[axis] *= std::exp(-(excess == 0 ? kGlideFriction : kEdgeFriction) * seconds);
        const bool moves = std::abs(_velocity[axis]) > kRestSpeed || std::abs(excess) > kRestDistance;
        // At rest it lands exactly on the end, dropping the last fraction. One axis still moving
        // keeps the glide going for both.
        position[axis] = moves ? within + excess : within;
        _gliding |= moves;
    }
    content->SetAnchoredPosition(position);
}

bool ScrollView::MovesAlong(Axis axis) const {
    if (!content || !(axis == Axis::Horizontal ? horizontal : vertical)) return false;
    return Range().Size()[static_cast<int>(axis)] > kRestDistance;
}

void ScrollView::OnBeginDrag() {
    _dragStart = content->AnchoredPosition();
    _gliding = false;
}

void ScrollView::OnEndDrag(Vector2 velocity) {
    _velocity = velocity;
    _gliding = true;
}

Rect ScrollView::Range() const {
    const Rect window = (viewport ? *viewport : GetRectTransform()).WorldBounds();
    const Rect bounds = content->WorldBounds();
    // Bounds are in world units but positions are not, hence the division. The floor keeps a scale
    // of zero from dividing by zero.
    const Vector2 scale = glm::max(Vector2(content->GetTransform().Scale()), 1e-6f);
    const Vector2 min = content->AnchoredPosition() + (window.max - bounds.max) / scale;
    const Vector2 max = content->AnchoredPosition() + (window.min - bounds.min) / scale;
    // A window of 0 to 400 over content of 0 to 1000, at position 0 and scale 1, gives -600 to 0.
    // Content of 0 to 300 gives a min of 100 and a max of 0, which becomes the single position
    // 100, at the upper end.
    return {min, glm::max(min, max)};
}

}  // namespace Engine
