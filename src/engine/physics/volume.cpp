/*
 * Keeps a massless Bullet body in step with a collider's transform, for contacts to be tested
 * against. `Follow` copies the transform when its version has changed, `SampleMotion` decides once
 * a frame whether the changes amount to a motion, and `CarryOn` moves the proxy along that motion
 * in between. Each placing also renews the world bounds.
 */
#include "engine/physics/volume.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/physics/physics_settings.h"
#include "engine/scene/scene_object.h"

namespace Engine {

Volume::Volume(Collider& collider) : _collider(collider), _proxy(0, nullptr, nullptr) {}

void Volume::SetBody(Body* body) {
    _body = body;
    ShapeBody();
}

// Without a version the next `Follow` places it afresh and ends any motion. The scale is kept, so
// the shape is rebuilt only if that has changed.
void Volume::Reset() {
    _version.reset();
    _sampled.reset();
    _hasJustMoved = false;
}

void Volume::Follow() {
    const Transform& transform = _collider.GetTransform();
    if (_version == transform.Version()) return;
    _version = transform.Version();
    if (_scale != transform.Scale()) {
        _scale = transform.Scale();
        // This frees the old shape, to which the proxy still points until the next line.
        _scaled = MakeShape(_collider.Form(), *_scale);
        _proxy.setCollisionShape(_scaled.shape.get());
        ShapeBody();
    }
    _followed = {transform.Position(), transform.Rotation()};
    EndMotion();
}

// For poses A, B, C, C in successive frames: B is a jump, C makes a motion from B to C, and the
// second C ends it. A body that physics moves gets no motion here.
void Volume::SampleMotion(float seconds) {
    Follow();
    const std::optional<Pose> before = std::exchange(_sampled, _followed);
    const bool hadMoved = std::exchange(_hasJustMoved, before && *before != _followed);
    if (hadMoved && _hasJustMoved && seconds > 0 && (!_body || _body->IsKinematic())) {
        _motion.emplace(*before, _followed, seconds);
        _proxy.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    } else if (_motion) {
        EndMotion();
    }
}

void Volume::CarryOn(float seconds) {
    if (!_motion) return;
    const Pose pose = _motion->PoseAfter(seconds);
    Place(pose);
    const Vector3 turning = _motion->AngularVelocity();
    _proxy.setAngularVelocity(ToBullet(turning));
    // The motion is that of the object's origin, but the proxy sits at the shape's centre, which
    // also swings round: turning at (0, 2, 0) with the centre at (1, 0, 0) adds (0, 0, -2).
    _proxy.setLinearVelocity(
        ToBullet(_motion->VelocityAfter(seconds) + glm::cross(turning, pose.rotation * _scaled.center)));
}

bool Volume::IsConcernedWith(const Volume& other) const {
    const SceneObject &object = _collider.Owner(), &otherObject = other._collider.Owner();
    return HasSize() && other.HasSize() && &object != &otherObject &&
           PhysicsSettings::Get().Meet(object.layer, otherObject.layer);
}

// Without a shape there are no bounds to ask for, and the old ones remain; `IsConcernedWith`
// therefore checks the size itself.
void Volume::Place(const Pose& pose) {
    if (!HasSize()) return;
    _proxy.setWorldTransform(ToBullet(Pose{pose.position + pose.rotation * _scaled.center, pose.rotation}));
    btVector3 min, max;
    _proxy.getAabb(min, max);
    _bounds = {FromBullet(min) - kTouchingDistance, FromBullet(max) + kTouchingDistance};
}

// Takes the proxy back from where `CarryOn` put it to the transform's pose, and clears the speeds,
// which would otherwise still count in contacts.
void Volume::EndMotion() {
    _motion.reset();
    _proxy.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    _proxy.setLinearVelocity({0, 0, 0});
    _proxy.setAngularVelocity({0, 0, 0});
    Place(_followed);
}

// A trigger gives its body no shape. Nor does a triangle mesh, which is an error only if the body
// is to be moved by physics.
void Volume::ShapeBody() {
    if (!_body || !HasSize() || IsTrigger()) return;
    if (_scaled.shape->isConvex()) {
        _body->TakeShape(*_scaled.shape, _scaled.center);
    } else if (!_body->IsKinematic()) {
        Log::Error("The MeshCollider of '" + _collider.Name() + "' must be convex for its RigidBody to move.");
    }
}

}  // namespace Engine
