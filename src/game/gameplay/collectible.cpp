/*
 * Handles the pickup and return of a star, and the movement of an object around a ring of targets.
 * A touch marks the star, raises one event at once and starts the shrinking; when that ends, a
 * second event carries the position and the object is switched off. Activate can reverse this at
 * either stage.
 */
#include "game/gameplay/collectible.h"

#include "engine/core/time.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/game_events.h"

namespace Game {

using namespace Engine;

void Collectible::Describe(TypeBuilder<Collectible>& type) {
    type.Field("disparitionTime", &Collectible::disparitionTime)
        .Field("Collected", &Collectible::Collected)
        .Method("OnTrigger", &Collectible::OnTrigger)
        .Method("Activate", &Collectible::Activate);
}

void Collectible::OnTrigger() {
    // The ball may touch the star again while it shrinks, and the old flag keeps that from
    // counting twice.
    if (std::exchange(Collected, true)) return;
    GameEvents::Get().OnBallEnteredCollectibleTrigger.Raise();
    // Growing and shrinking drive the same scale, so one must end before the other starts.
    _growTween.Kill();
    _shrinkTween = Tween::Scale(
        GetTransform(), {},
        {.duration = disparitionTime, .ease = Ease::InBack, .onComplete = [self = Ref(this)] { self->OnShrunk(); }});
}

void Collectible::Activate() {
    Collected = false;
    // A star caught while shrinking grows back from its current size in 0.15 seconds. One already
    // switched off starts from nothing and takes 0.25. A star in full view is left alone.
    if (_shrinkTween.IsRunning()) {
        _shrinkTween.Kill();
        Grow(0.15f);
    } else if (!Owner().IsActive()) {
        Owner().SetActive(true);
        GetTransform().SetLocalScale({});
        Grow(0.25f);
    }
}

void Collectible::OnWake() {
    _defaultScale = GetTransform().LocalScale();
}

void Collectible::OnShrunk() {
    GameEvents::Get().OnCollectibleCollected.Raise(GetTransform().Position());
    Owner().SetActive(false);
}

void Collectible::Grow(float seconds) {
    _growTween = Tween::Scale(GetTransform(), _defaultScale, {.duration = seconds, .ease = Ease::InOutSine});
}

void CollectibleMover::Describe(TypeBuilder<CollectibleMover>& type) {
    type.Field("targets", &CollectibleMover::targets)
        .Field("targetId", &CollectibleMover::targetId)
        .Field("speed", &CollectibleMover::speed)
        .Field("distanceToSwitchTarget", &CollectibleMover::distanceToSwitchTarget);
}

void CollectibleMover::OnUpdate() {
    const int count = static_cast<int>(targets.size());
    // An empty list fails this test for any id, so the remainder taken below never divides by
    // zero.
    if (targetId < 0 || targetId >= count || !targets[targetId]) return;

    Transform& own = GetTransform();
    const Vector3 target = targets[targetId]->Position();
    own.SetPosition(own.Position() + own.Rotation() * Normalized(target - own.Position()) * speed * Time::Delta());
    // Wraps around at the end: with three targets, id 2 leads to (2 + 1) % 3 = 0.
    if (glm::distance(own.Position(), target) <= distanceToSwitchTarget) targetId = (targetId + 1) % count;
}

}  // namespace Game
