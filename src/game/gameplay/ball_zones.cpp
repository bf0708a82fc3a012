/*
 * Trigger zones that act on the ball alone, which they recognize by its tag. The snapping zone
 * marks the ball on entry and then pulls it for as long as it stays, the layer zone swaps its
 * layer at the border, and the booster pushes it while it has charges left. The booster's three
 * callbacks all lead to Push, and its count is reset through game events.
 */
#include "game/gameplay/ball_zones.h"

#include "engine/physics/collider.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/game_events.h"
#include "game/gameplay/ball.h"
#include "game/gameplay/tags.h"

namespace Game {

using namespace Engine;

namespace {

bool IsBall(const Collider& collider) {
    return collider.Owner().tag == Tags::kBall;
}

Ball* BallOf(const Collider& collider) {
    // Null for anything but the ball, and for a ball object without the component, so callers must
    // test the result.
    return IsBall(collider) ? collider.Owner().GetComponent<Ball>() : nullptr;
}

}  // namespace

void HoleSnappingController::OnTriggerEnter(Collider& other) {
    if (Ball* ball = BallOf(other)) ball->StartBeingSnappedToHole();
}

void HoleSnappingController::OnTriggerStay(Collider& other) {
    // The pull aims at this object's own position, so that has to be the middle of the cup.
    if (Ball* ball = BallOf(other)) ball->MoveTowards(GetTransform().Position());
}

void ChangeBallLayer::Describe(TypeBuilder<ChangeBallLayer>& type) {
    type.Field("layerOnEnter", &ChangeBallLayer::layerOnEnter).Field("layerOnExit", &ChangeBallLayer::layerOnExit);
}

void ChangeBallLayer::OnTriggerEnter(Collider& other) {
    if (IsBall(other)) other.Owner().layer = layerOnEnter;
}

void ChangeBallLayer::OnTriggerExit(Collider& other) {
    // The ball gets the configured exit layer, not the one it had before it entered.
    if (IsBall(other)) other.Owner().layer = layerOnExit;
}

void SpeedBooster::Describe(TypeBuilder<SpeedBooster>& type) {
    type.Field("force", &SpeedBooster::force)
        .Field("forceMode", &SpeedBooster::forceMode)
        .Field("triggerType", &SpeedBooster::triggerType)
        .Field("addForceCount", &SpeedBooster::addForceCount)
        .Field("resetBallVelocityOnFirstTrigger", &SpeedBooster::resetBallVelocityOnFirstTrigger)
        .Field("_count", &SpeedBooster::_count, Access::NonPublic);
}

void SpeedBooster::OnWake() {
    GameEvents::Get().OnClickedResetButton.Add(this, &SpeedBooster::Recharge);
    GameEvents::Get().OnBallEnteredLoseTrigger.Add(this, &SpeedBooster::Recharge);
    // The ball leaves only a frame after the reset button, and may use up the new charge meanwhile.
    GameEvents::Get().OnLaunchedBall.Add(this, &SpeedBooster::Recharge);
}

void SpeedBooster::Push(TriggerType moment, const Collider& other) {
    // Only the configured moment gets through. With TriggerStay and addForceCount 3, the first
    // three stay calls push and later ones do nothing until the next recharge; a count of zero
    // never pushes.
    if (moment != triggerType || _count >= addForceCount || !IsBall(other)) return;
    auto& body = other.Owner().RequireComponent<RigidBody>();
    // Only the first push of a charge wipes the speed. Doing so at each push would discard what
    // the earlier ones had added.
    if (_count == 0 && resetBallVelocityOnFirstTrigger) body.SetVelocity({});
    body.AddForce(GetTransform().Forward() * force, forceMode);
    ++_count;
}

}  // namespace Game
