#pragma once

#include <cstdint>
#include <optional>

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/bullet_math.h"
#include "engine/scene/layer.h"

namespace Engine {

class RigidBody;
class SceneObject;

/// The moving state of a `RigidBody`, and its traffic with the transform.
class Body {
public:
    explicit Body(RigidBody& component);

    SceneObject& Owner() const;

    /// Stands at the centre of mass.
    btRigidBody& Rigid() { return _rigid; }

    bool IsKinematic() const { return _kinematic; }
    void SetKinematic(bool kinematic);

    /// A body that has lain still for a while falls asleep, and is left out of the simulation.
    bool IsAsleep() const { return !_kinematic && _asleep; }
    bool IsMoving() const { return !_kinematic && !_asleep; }
    void Wake();

    /// Wakes it for as long as it does not lie still, so that two bodies that lean on each other can both rest.
    void Nudge() { _asleep = false; }

    void PushInNextStep(Vector3 force);
    void TakeShape(const btCollisionShape& shape, Vector3 center);

    /// Starts afresh from the transform.
    void Reset();

    void BeginStep();

    /// Takes over what the game has done to the transform and the layer.
    void Follow();

    /// The halves of a substep, before and after its contacts are solved.
    void ApplyForces(Vector3 gravity, float seconds);
    void Move(float seconds);

    /// Puts the transform `fraction` of the way through the last step, and back to its end.
    void ShowBetweenSteps(float fraction);
    void ShowSimulated();

private:
    Pose LocalPose() const;
    void SetLocalPose(const Pose& pose);
    void LoadFromTransform();
    void Halt();

    RigidBody& _component;
    btRigidBody _rigid;
    Vector3 _center;
    btVector3 _inertiaPerMass{0.1f, 0.1f, 0.1f};
    Vector3 _force;
    Vector3 _nextForce;
    bool _kinematic = false;
    bool _asleep = false;
    float _secondsStill = 0;
    Layer _layer;

    // Relative to the parent, which may itself be moved between steps.
    Pose _beforeStep;
    Pose _simulated;
    std::optional<Pose> _shown;

    std::uint32_t _version = 0;  ///< Of the transform, when it last agreed with `_rigid`.
    Pose _agreed;                ///< Its place in the world at that time.
};

}  // namespace Engine
