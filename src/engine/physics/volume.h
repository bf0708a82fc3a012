#pragma once

#include <cstdint>
#include <optional>

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/geometry/mesh_data.h"
#include "engine/physics/collider.h"
#include "engine/physics/motion.h"
#include "engine/physics/scaled_shape.h"

namespace Engine {

class Body;

/// Volumes that are nearer than this touch.
inline constexpr float kTouchingDistance = 0.005f;

/// The space that a collider takes up, as the simulation sees it.
class Volume {
public:
    explicit Volume(Collider& collider);

    Collider& GetCollider() const { return _collider; }
    bool IsTrigger() const { return _collider.isTrigger; }
    bool IsSphere() const { return _scaled.shape && _scaled.shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE; }
    float BouncinessOf(int submesh) const { return _collider.BouncinessOf(submesh); }

    /// That of the `RigidBody` on the same object, or null.
    Body* GetBody() const { return _body; }
    void SetBody(Body* body);

    /// Its shape and place, for Bullet. It has no mass, and has a shape only while `HasSize`.
    btRigidBody& Proxy() { return _proxy; }
    bool HasSize() const { return _scaled.shape != nullptr; }
    const Bounds& WorldBounds() const { return _bounds; }

    /// Whether the two are near, on different objects, and on layers that meet.
    bool MayMeet(const Volume& other) const { return _bounds.Overlaps(other._bounds) && IsConcernedWith(other); }

    /// Forgets how it has moved.
    void Reset();

    /// Catches up with the transform.
    void Follow();

    /// Once a frame: takes note of how the game has moved it in the `seconds` since the last time. One move alone
    /// is a jump to another place; from the second in a row it is a motion.
    void SampleMotion(float seconds);
    bool HasJustMoved() const { return _hasJustMoved; }
    bool IsInMotion() const { return _motion.has_value(); }

    /// Puts it where its motion, if it has one, leads in `seconds` from the sample.
    void CarryOn(float seconds);

private:
    bool IsConcernedWith(const Volume& other) const;
    void Place(const Pose& pose);
    void EndMotion();
    void ShapeBody();

    Bounds _bounds;
    Collider& _collider;
    Body* _body = nullptr;
    std::optional<std::uint32_t> _version;  ///< Of the transform, when it was last followed.
    Pose _followed;
    std::optional<Vector3> _scale;
    std::optional<Pose> _sampled;
    bool _hasJustMoved = false;
    std::optional<Motion> _motion;
    ScaledShape _scaled;
    btRigidBody _proxy;
};

}  // namespace Engine
