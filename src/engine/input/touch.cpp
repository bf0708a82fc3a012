/*
 * Buffers touch changes and plays them back in order as fingers, gestures and events. The Queue
 * functions only fill the queue; Process takes moves up to and including one down or up, then lets
 * each gesture follow its finger. Queue, contacts and events live in one per-run TouchState, and
 * Cancel empties the first two.
 */
#include "engine/input/touch.h"

#include <deque>
#include <map>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/ui/canvas.h"
#include "engine/ui/gesture.h"
#include "engine/ui/hit_test.h"

namespace Engine::Touch {
namespace {

enum class Phase { Down, Move, Up };

struct Change {
    Phase phase;
    Vector2 position;
    int id;
};

struct Contact {
    Finger finger;
    Gesture gesture;
};

struct TouchState {
    std::deque<Change> queue;
    /// Shared, as a listener may cancel the finger that it hears of.
    std::map<int, std::shared_ptr<Contact>> contacts;
    // The latest place of any finger, which stays after that finger lifts.
    Vector2 pointer;
    Event<Finger> fingerDown;
    Event<Finger> fingerUp;
};

/// Puts the finger at `position`, and returns the topmost UI object there.
SceneObject* Place(Finger& finger, Vector2 position) {
    PerRun<TouchState>().pointer = finger.position = position;
    SceneObject* hit = Ui::TopHit(position);
    finger.overUi = hit != nullptr;
    return hit;
}

void Lift(int id, bool cancelled) {
    auto& state = PerRun<TouchState>();
    // Taking the contact out first means that a listener which cancels again no longer finds it.
    // The extracted entry keeps it alive until this function ends.
    const auto entry = state.contacts.extract(id);
    if (!entry) return;
    Contact& contact = *entry.mapped();
    contact.finger.cancelled = cancelled;
    SceneObject* hit = Place(contact.finger, contact.finger.position);
    Log::Guard([&] { contact.gesture.End(cancelled ? nullptr : hit); });
    Log::Guard([&] { state.fingerUp.Raise(contact.finger); });
}

void Press(const Change& change) {
    // A second down without an up ends the old contact as cancelled, so its gesture and the
    // listeners still get their end.
    Lift(change.id, true);
    auto& state = PerRun<TouchState>();
    const auto contact = state.contacts[change.id] = std::make_shared<Contact>();
    contact->finger.id = change.id;
    contact->finger.startPosition = change.position;
    contact->gesture.Begin(Place(contact->finger, change.position));
    Log::Guard([&] { state.fingerDown.Raise(contact->finger); });
}

void Move(const Change& change) {
    const auto& contacts = PerRun<TouchState>().contacts;
    const auto found = contacts.find(change.id);
    if (found == contacts.end() || found->second->finger.position == change.position) return;
    Contact& contact = *found->second;
    // Moves within a frame add up: x from 100 to 110 to 130 at a scale of 2 gives 5 + 10 = 15.
    // Place overwrites the old position, so this comes first.
    contact.finger.scaledDelta += (change.position - contact.finger.position) / Canvas::ScreenScale();
    Place(contact.finger, change.position);
}

}  // namespace

void QueueDown(Vector2 position, int id) {
    PerRun<TouchState>().queue.push_back({Phase::Down, position, id});
}

void QueueMove(Vector2 position, int id) {
    auto& queue = PerRun<TouchState>().queue;
    // Only the newest entry is replaced, so a move never overtakes another finger's change, a down
    // or an up.
    if (!queue.empty() && queue.back().phase == Phase::Move && queue.back().id == id) queue.pop_back();
    queue.push_back({Phase::Move, position, id});
}

void QueueUp(Vector2 position, int id) {
    // Lift uses the finger's stored position and not that of the up, so the final place goes in as
    // a move.
    QueueMove(position, id);
    PerRun<TouchState>().queue.push_back({Phase::Up, position, id});
}

void Cancel() {
    auto& state = PerRun<TouchState>();
    // The loop below looks up the first contact afresh each time, as listeners may change the map.
    state.queue.clear();
    while (!state.contacts.empty()) Lift(state.contacts.begin()->first, true);
}

Vector2 PointerPosition() {
    return PerRun<TouchState>().pointer;
}

Event<Finger>& FingerDown() {
    return PerRun<TouchState>().fingerDown;
}

Event<Finger>& FingerUp() {
    return PerRun<TouchState>().fingerUp;
}

void Process() {
    auto& state = PerRun<TouchState>();
    for (const auto& [id, contact] : state.contacts) contact->finger.scaledDelta = {};

    // A down or an up ends the frame's share, and an up waits for the frame after its finger's last move.
    while (!state.queue.empty()) {
        const Change change = state.queue.front();
        const auto contact = state.contacts.find(change.id);
        const bool hasMoved = contact != state.contacts.end() && contact->second->finger.scaledDelta != Vector2();
        // Lifting now would remove the contact before its gesture could follow the move. A tap
        // that ends away from its start takes three calls: down, move, up.
        if (change.phase == Phase::Up && hasMoved) break;
        state.queue.pop_front();
        if (change.phase == Phase::Move) {
            Move(change);
            continue;
        }
        change.phase == Phase::Down ? Press(change) : Lift(change.id, false);
        break;
    }
    for (const auto& [id, contact] : state.contacts) contact->gesture.Follow(contact->finger);
}

}  // namespace Engine::Touch
