/*
 * Computes world poses lazily from local ones. A setter changes the local value and marks the
 * transform and its descendants as stale; the next read of a world value goes through `WorldPose`,
 * which brings the ancestors up to date first and then caches the result. A transform that is up
 * to date therefore has no stale ancestor, and marking and reading both rely on that.
 */
#include "engine/scene/transform.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

Vector3 DivideOrZero(Vector3 value, Vector3 divisor) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
    return value;
}

}  // namespace

void Transform::Describe(TypeBuilder<Transform>& type) {
    type.Property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
        .Property("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
        .Property("localScale", &Transform::LocalScale, &Transform::SetLocalScale);
}

void Transform::SetLocalPosition(Vector3 position) {
    if (std::exchange(_local.position, position) != position) MarkMoved();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (std::exchange(_local.rotation, rotation) != rotation) MarkMoved();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (std::exchange(_local.scale, scale) != scale) MarkMoved();
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = ParentTransform();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = ParentTransform();
    // The conjugate of a unit quaternion is its inverse, so this takes the parent's rotation off
    // the left.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

const Matrix4& Transform::LocalToWorld() const {
    WorldPose();
    return _localToWorld;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return LocalToWorld() * Vector4{local, 1};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* parent = ParentTransform();
    const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    // Undoes position, rotation and scale in that order, the reverse of how they are applied.
    // Unrotated at x = 10 with scale 2, a point at 14 in the parent becomes (14 - 10) / 2 = 2.
    return DivideOrZero(glm::conjugate(_local.rotation) * (inParent - _local.position), _local.scale);
}

std::uint32_t Transform::Version() const {
    WorldPose();
    return _version;
}

const Transform* Transform::ParentTransform() const {
    const SceneObject* parent = Owner().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

const Transform::Pose& Transform::WorldPose() const {
    if (!_moved) return _world;
    _moved = false;
    // Counts recomputations, not setter calls: three moves between two reads add 1.
    ++_version;
    _world = _local;
    _localToWorld = Compose(_local.position, _local.rotation, _local.scale);
    if (const Transform* parent = ParentTransform()) {
        _localToWorld = parent->LocalToWorld() * _localToWorld;
        // The matrix's last column is the world position, with the parent's rotation and scale
        // already applied to the local offset.
        _world = {_localToWorld[3], parent->Rotation() * _local.rotation, parent->Scale() * _local.scale};
    }
    return _world;
}

void Transform::SetWorldPose(Pose pose) {
    const Transform* parent = ParentTransform();
    SetPosition(pose.position);
    SetRotation(pose.rotation);
    // Under a parent of scale 4, a world scale of 2 needs a local 0.5. Under a parent of scale 0
    // the local scale becomes 0.
    SetLocalScale(parent ? DivideOrZero(pose.scale, parent->Scale()) : pose.scale);
}

void Transform::MarkMoved() {
    // If this one is already stale, so are all its descendants, and the walk can stop.
    if (std::exchange(_moved, true)) return;
    for (const SceneObject* child : Owner().Children()) child->GetTransform().MarkMoved();
}

}  // namespace Engine
