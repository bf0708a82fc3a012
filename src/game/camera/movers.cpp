/*
 * Moves objects a little at a time: Follower closes part of the gap to its target in each physics
 * step, and Rotator turns by an angle scaled to the frame's length.
 */
#include "game/camera/movers.h"

#include "engine/core/time.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/transform.h"

namespace Game {

using namespace Engine;

void Follower::Describe(TypeBuilder<Follower>& type) {
    type.Field("target", &Follower::target)
        .Field("followSpeed", &Follower::followSpeed)
        .Field("offset", &Follower::offset)
        .Field("useDefaultOffset", &Follower::useDefaultOffset)
        .Method("CalculateDefaultOffset", &Follower::CalculateDefaultOffset);
}

void Follower::CalculateDefaultOffset() {
    // Without a target the earlier offset stays.
    if (target) _defaultOffset = GetTransform().Position() - target->Position();
}

void Follower::OnPhysicsStep() {
    if (!target) return;
    const Vector3 goal = target->Position() + (useDefaultOffset ? _defaultOffset : offset);
    // At a speed of 0.5, a gap of 8 shrinks to 4, 2, then 1. The clamp keeps it from overshooting.
    GetTransform().SetPosition(Lerp(GetTransform().Position(), goal, Clamp01(followSpeed)));
}

void Rotator::Describe(TypeBuilder<Rotator>& type) {
    type.Field("anglePerSecond", &Rotator::anglePerSecond);
}

void Rotator::OnUpdate() {
    const Quaternion turned = GetTransform().LocalRotation() * AngleAxis(anglePerSecond * Time::Delta(), kUp);
    // Rounding errors would otherwise build up over many frames.
    GetTransform().SetLocalRotation(glm::normalize(turned));
}

}  // namespace Game
