#pragma once

#include "engine/animation/tween.h"
#include "engine/physics/rigid_body.h"

namespace Engine {
class ParticleSystem;
class TrailRenderer;
}  // namespace Engine

namespace Game {

/// The one ball of the game. It reports the stars, cups and water that it meets.
class Ball final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Ball>& type);

    float appearTime = 0.15f;       ///< Seconds.
    float rotationSpeed = 3;        ///< Radians of spin for each unit rolled. The spin is only for show.
    float maxAngularVelocity = 14;  ///< Radians a second.
    Engine::Ref<Engine::TrailRenderer> trailRenderer;
    Engine::Ref<Engine::ParticleSystem> trailParticleSystem;
    Engine::ForceMode holeSnapForceMode = Engine::ForceMode::Force;
    bool IsTraveling = false;  ///< From a shot until the ball drops into a cup or is reset.

    /// Hands the ball to physics, and pushes it.
    void AddForce(Engine::Vector3 force, Engine::ForceMode mode);
    /// Holds it where it is.
    void StopPhysics();
    /// Lets it rest on the ground again, after a cup has let it through.
    void ResetLayer();

    void StartBeingSnappedToHole();
    /// Pulls it, but only while it is being snapped to a hole.
    void MoveTowards(Engine::Vector3 point);

    /// Grows it from nothing.
    void Appear();
    /// Gives it its full size, or none, at once.
    void SetVisible(bool visible);

private:
    void OnWake() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    void DropIntoCup(const Engine::SceneObject& cup);

    Engine::Ref<Engine::RigidBody> _rigidbody;
    Engine::Vector3 _defaultScale;
    Engine::TweenHandle _appearing;
    float _snapStrength = 0;
    bool _isBeingSnappedToHole = false;
};

}  // namespace Game
