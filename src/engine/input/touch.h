#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace Engine {

/// One finger on the screen. A `Ref<const Finger>` reads null once it has lifted. Positions are pixels from the
/// bottom left, and may lie off the screen.
class Finger final : public Object {
public:
    int id = 0;
    Vector2 position;
    Vector2 startPosition;
    Vector2 scaledDelta;     ///< Its movement in this frame, in the units of a screen canvas.
    bool overUi = false;     ///< Whether the UI was under it when it last touched down, moved or lifted.
    bool cancelled = false;  ///< It did not lift but was taken away, as when the app loses the focus.
};

/// The fingers on the screen. The host queues what happens, and the next frames play it out: a finger's down, its
/// moves and its up are never seen in the same frame, however close together they came.
namespace Touch {

void QueueDown(Vector2 position, int id = 0);
/// These two are ignored for a finger that is not down.
void QueueMove(Vector2 position, int id = 0);
void QueueUp(Vector2 position, int id = 0);

/// Forgets what is queued, and takes every finger away at once. The runtime does this when the focus is lost.
void Cancel();

/// Where a finger was last seen.
Vector2 PointerPosition();

Event<Finger>& FingerDown();
/// Also raised for a cancelled finger.
Event<Finger>& FingerUp();

/// Takes this frame's share of the queue to the UI and the listeners. The first step of the frame.
void Process();

}  // namespace Touch
}  // namespace Engine
