/*
 * Keeps a Bullet body and a component's transform in agreement. `BeginStep` fixes the force and
 * the starting pose of a step, and each substep runs `ApplyForces` and then `Move`, which writes
 * the result to the transform. `Follow` goes the other way and picks up what the game has changed.
 * Between steps the transform may show a blended pose; `ShowSimulated` must take it back before
 * the next `Follow`, which would otherwise treat it as a move by the game.
 */
#include "engine/physics/body.h"

#include <utility>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr float kStillSpeed = 0.05f;
constexpr float kStillTurning = 0.2f;
constexpr float kSecondsToSleep = 0.5f;

}  // namespace

Body::Body(RigidBody& component) : _component(component), _rigid(1, nullptr, nullptr, {1, 1, 1}) {
    _rigid.setFlags(0);  // No gyroscopic forces.
}

SceneObject& Body::Owner() const {
    return _component.Owner();
}

void Body::SetKinematic(bool kinematic) {
    if (std::exchange(_kinematic, kinematic) == kinematic) return;
    Halt();
    Wake();
}

// Restarts the count of still time, which `Nudge` does not: a nudged body that is still at rest
// after its next `Move` falls asleep again at once.
void Body::Wake() {
    _asleep = false;
    _secondsStill = 0;
}

void Body::PushInNextStep(Vector3 force) {
    if (_kinematic) return;
    _nextForce += force;
    Wake();
}

void Body::TakeShape(const btCollisionShape& shape, Vector3 center) {
    // Inertia grows in proportion to mass, so it is kept for a mass of 1 and scaled in
    // `ApplyForces`.
    shape.calculateLocalInertia(1, _inertiaPerMass);
    if (std::exchange(_center, center) != center) LoadFromTransform();
}

void Body::Reset() {
    _beforeStep = _simulated = LocalPose();
    _shown.reset();
    _layer = Owner().layer;
    LoadFromTransform();
    Wake();
    // Must follow `Wake`, which clears the flag.
    _asleep = _component.startAsleep;
}

void Body::BeginStep() {
    // The force stays the same for all substeps of this step. What is pushed from now on gathers
    // for the next one.
    _force = std::exchange(_nextForce, {});
    _beforeStep = _simulated;
}

void Body::Follow() {
    if (std::exchange(_layer, Owner().layer) != Owner().layer) Wake();

    const Transform& transform = _component.GetTransform();
    if (std::exchange(_version, transform.Version()) == transform.Version()) return;
    // A body that is only carried along by its parent sleeps on.
    if (LocalPose() != _simulated) {
        // Both ends of the step are set, so a body that the game has moved jumps there and is not
        // blended across the gap.
        _beforeStep = _simulated = LocalPose();
        Wake();
    }
    // Also true when only the parent has moved: the local pose is unchanged, but the Bullet body
    // has to be placed anew.
    if (Pose{transform.Position(), transform.Rotation()} != _agreed) LoadFromTransform();
}

void Body::ApplyForces(Vector3 gravity, float seconds) {
    const float mass = _component.mass;
    _rigid.setMassProps(mass, _inertiaPerMass * mass);
    _rigid.updateInertiaTensor();
    _rigid.clearForces();
    _rigid.applyCentralForce(ToBullet(_component.useGravity ? _force + gravity * mass : _force));

    // Dividing cannot turn the velocity round, however strong the drag. With a drag of 100 and
    // 0.02 seconds it is divided by 3, where a factor of 1 - 100 * 0.02 would give -1.
    _rigid.setLinearVelocity(_rigid.getLinearVelocity() / (1 + _component.drag * seconds));
    btVector3 turning = _rigid.getAngularVelocity() / (1 + _component.angularDrag * seconds);
    if (turning.length() > _component.maxAngularVelocity) turning *= _component.maxAngularVelocity / turning.length();
    _rigid.setAngularVelocity(turning);
}

void Body::Move(float seconds) {
    btTransform moved;
    _rigid.predictIntegratedTransform(seconds, moved);
    _rigid.setWorldTransform(moved);

    Transform& transform = _component.GetTransform();
    const Pose center = FromBullet(moved);
    transform.SetRotation(center.rotation);
    // Bullet moves the centre of mass, so its offset is taken off again. With no rotation, a
    // centre at height 5 and an offset of 1 put the transform at height 4.
    transform.SetPosition(center.position - center.rotation * _center);
    // Read back after the writes, so that `Follow` does not mistake them for changes by the game.
    _simulated = LocalPose();
    _version = transform.Version();
    _agreed = {transform.Position(), transform.Rotation()};

    const bool isStill =
        _rigid.getLinearVelocity().length() < kStillSpeed && _rigid.getAngularVelocity().length() < kStillTurning;
    _secondsStill = isStill ? _secondsStill + seconds : 0;
    // At 0.25 seconds a substep, the second still one reaches 0.5 and the body stays awake; the
    // third puts it to sleep.
    _asleep = _secondsStill > kSecondsToSleep;
    if (_asleep) Halt();
}

void Body::ShowBetweenSteps(float fraction) {
    // Comes first, so that a pose set by the game since the step is kept and not overwritten by
    // the blend.
    Follow();
    if (_beforeStep == _simulated) return;
    _shown = {Lerp(_beforeStep.position, _simulated.position, fraction),
              Lerp(_beforeStep.rotation, _simulated.rotation, fraction)};
    SetLocalPose(*_shown);
}

void Body::ShowSimulated() {
    if (!_shown) return;
    // What the game has set in the meantime stays.
    Pose pose = LocalPose();
    // Position and rotation are judged apart: if the game has set only the position, the rotation
    // still returns to the simulated one.
    if (pose.position == _shown->position) pose.position = _simulated.position;
    if (pose.rotation == _shown->rotation) pose.rotation = _simulated.rotation;
    SetLocalPose(pose);
    _shown.reset();
}

Pose Body::LocalPose() const {
    return {_component.GetTransform().LocalPosition(), _component.GetTransform().LocalRotation()};
}

void Body::SetLocalPose(const Pose& pose) {
    _component.GetTransform().SetLocalPosition(pose.position);
    _component.GetTransform().SetLocalRotation(pose.rotation);
}

void Body::LoadFromTransform() {
    _agreed = {_component.GetTransform().Position(), _component.GetTransform().Rotation()};
    // The reverse of the offset in `Move`: from the transform's origin to the centre of mass.
    _rigid.setWorldTransform(ToBullet(Pose{_agreed.position + _agreed.rotation * _center, _agreed.rotation}));
}

void Body::Halt() {
    _rigid.setLinearVelocity({0, 0, 0});
    _rigid.setAngularVelocity({0, 0, 0});
    _force = _nextForce = {};
}

}  // namespace Engine
