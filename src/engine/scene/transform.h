#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

/// Where an object stands. Every object has one. "Local" is relative to the parent; the rest is in the world.
class Transform final : public Component {
public:
    static void Describe(TypeBuilder<Transform>& type);

    Vector3 LocalPosition() const { return _local.position; }
    Quaternion LocalRotation() const { return _local.rotation; }
    Vector3 LocalEulerAngles() const { return ToEuler(_local.rotation); }
    Vector3 LocalScale() const { return _local.scale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return WorldPose().position; }
    Quaternion Rotation() const { return WorldPose().rotation; }
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales from the root down: exact unless a rotation lies below an uneven scale.
    Vector3 Scale() const { return WorldPose().scale; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }

    Vector3 Up() const { return Rotation() * kUp; }
    Vector3 Forward() const { return Rotation() * kForward; }

    const Matrix4& LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const;
    /// Along an axis that is scaled to nothing, the answer is 0.
    Vector3 InverseTransformPoint(Vector3 world) const;

    /// Changes whenever the object has moved in the world, also with a parent: a cheap way to follow it.
    std::uint32_t Version() const;

private:
    friend class SceneObject;

    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale{1};
    };

    const Transform* ParentTransform() const;
    const Pose& WorldPose() const;
    void SetWorldPose(Pose pose);
    void MarkMoved();

    Pose _local;
    mutable Pose _world;
    mutable Matrix4 _localToWorld;
    mutable std::uint32_t _version = 0;
    mutable bool _moved = true;  ///< The cached three above are stale, and so are those of all descendants.
};

}  // namespace Engine
