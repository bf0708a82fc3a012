/*
 * Drives the ball's rigid body and turns its trigger contacts into game events. A push releases
 * the body to physics, and StopPhysics takes it back. Snapping hangs on one flag: entering a zone
 * sets it and fetches the level's strength, MoveTowards pulls only while it is set, and a stop, a
 * layer reset or a cup clears it. Contacts count only while IsTraveling is set, which a drop into
 * a cup ends.
 */
#include "game/gameplay/ball.h"

#include "engine/physics/collider.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/trail_renderer.h"
#include "game/game_events.h"
#include "game/gameplay/collectible.h"
#include "game/gameplay/hole_controller.h"
#include "game/gameplay/player_controller.h"
#include "game/gameplay/tags.h"
#include "game/levels/level_controller.h"
#include "game/levels/level_manager.h"

namespace Game {

using namespace Engine;

void Ball::Describe(TypeBuilder<Ball>& type) {
    type.Field("appearTime", &Ball::appearTime)
        .Field("rotationSpeed", &Ball::rotationSpeed)
        .Field("maxAngularVelocity", &Ball::maxAngularVelocity)
        .Field("trailRenderer", &Ball::trailRenderer)
        .Field("trailParticleSystem", &Ball::trailParticleSystem)
        .Field("holeSnapForceMode", &Ball::holeSnapForceMode)
        .Field("IsTraveling", &Ball::IsTraveling)
        .Field("_isBeingSnappedToHole", &Ball::_isBeingSnappedToHole, Access::NonPublic)
        .Method("StopPhysics", &Ball::StopPhysics)
        .Method("ResetLayer", &Ball::ResetLayer)
        .Method("Appear", &Ball::Appear);
}

void Ball::AddForce(Vector3 force, ForceMode mode) {
    // A kinematic body does not respond to forces, so it has to be released before the push.
    _rigidbody->SetKinematic(false);
    _rigidbody->AddForce(force, mode);
}

void Ball::StopPhysics() {
    _rigidbody->SetKinematic(true);
    _isBeingSnappedToHole = false;
}

void Ball::ResetLayer() {
    Owner().layer = Layer::Named("BallOnSurface");
    _isBeingSnappedToHole = false;
}

void Ball::StartBeingSnappedToHole() {
    // The exchange returns the old flag, so the strength is read once for each snap and not at
    // repeated entries.
    if (std::exchange(_isBeingSnappedToHole, true)) return;
    _snapStrength = LevelManager::CurrentLevel()->holeSnappingStrength;
}

void Ball::MoveTowards(Vector3 point) {
    if (!_isBeingSnappedToHole) return;
    // The direction is normalized, so the pull is equally strong at any distance from the point.
    _rigidbody->AddForce(Normalized(point - GetTransform().Position()) * _snapStrength, holeSnapForceMode);
}

void Ball::Appear() {
    // Hiding first also ends a growth still under way, so the new one starts from zero scale.
    SetVisible(false);
    _appearing = Tween::Scale(GetTransform(), _defaultScale, {.duration = appearTime, .ease = Ease::OutCubic});
}

void Ball::SetVisible(bool visible) {
    // A tween left running would overwrite the scale set on the next line.
    _appearing.Kill();
    GetTransform().SetLocalScale(visible ? _defaultScale : Vector3{});
}

void Ball::OnWake() {
    _rigidbody = &Owner().RequireComponent<RigidBody>();
    _rigidbody->maxAngularVelocity = maxAngularVelocity;
    // Both Appear and SetVisible return to this scale, so it must be read before either of them
    // changes it.
    _defaultScale = GetTransform().LocalScale();
}

void Ball::OnPhysicsStep() {
    const Vector3 velocity = _rigidbody->Velocity();
    // The axis is level and square to the motion, so the ball turns the way it rolls. At a speed
    // of 4 the spin is 3 * 4 = 12 radians a second with the default rotationSpeed.
    _rigidbody->SetAngularVelocity(Normalized(glm::cross(kUp, velocity)) * rotationSpeed * glm::length(velocity));
}

void Ball::OnTriggerEnter(Collider& other) {
    if (!PlayerController::InGame() || !IsTraveling || LevelManager::InTransition()) return;

    const SceneObject& zone = other.Owner();
    if (zone.tag == Tags::kCollectible) {
        if (auto* star = zone.GetComponent<Collectible>()) star->OnTrigger();
    } else if (zone.tag == Tags::kHoleVictory) {
        DropIntoCup(zone);
    } else if (zone.tag == Tags::kLose) {
        GameEvents::Get().OnBallEnteredLoseTrigger.Raise(GetTransform().Position());
    }
}

void Ball::DropIntoCup(const SceneObject& cup) {
    _isBeingSnappedToHole = false;
    // The downward push comes before the search for the controller, so a cup without one still
    // pulls the ball in, but raises no event and leaves IsTraveling set.
    _rigidbody->AddForce({0, -15, 0}, ForceMode::VelocityChange);

    auto* hole = cup.GetComponentInParent<HoleController>();
    if (!hole) return Log::Error(cup.name + " should have a HoleController component.");
    // Cleared before the event goes out, so listeners already see a ball that is no longer
    // traveling.
    IsTraveling = false;
    Log::Info("Ball entered hole");
    GameEvents::Get().OnBallEnteredHole.Raise(hole);
}

}  // namespace Game
