/*
 * Runs the simulation over plain lists of enabled bodies and volumes, which it does not own.
 * BeginFrame samples how the game moved things, Step advances in equal substeps, and EndFrame sets
 * what is drawn and notes the time left over for the next frame. A substep finds contacts, solves
 * velocities, moves bodies, and only then reports collisions and updates triggers.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include <LinearMath/btAabbUtil2.h>

#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/volume.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// At 240 a second, a ball at 60 units a second moves by half its radius, and so passes through nothing.
constexpr int kSubsteps = 2;

std::optional<RaycastHit> CastAt(Volume& volume, Vector3 origin, Vector3 direction, float maxDistance) {
    const Bounds& bounds = volume.WorldBounds();
    // The range may be infinite, but Bullet needs an end point. The distance to the centre plus
    // the full diagonal always reaches past the box: for a cube of size 2 whose centre is 10 away,
    // about 13.5.
    const float length = std::min(maxDistance, glm::distance(origin, bounds.Center()) + glm::length(bounds.Size()));
    const btTransform from = ToBullet(Pose{origin, {}}), to = ToBullet(Pose{origin + direction * length, {}});
    float enter = 1;
    btVector3 side;
    // A cheap test against the bounds spares most volumes the exact one against their shape.
    if (!btRayAabb(from.getOrigin(), to.getOrigin(), ToBullet(bounds.min), ToBullet(bounds.max), enter, side))
        return {};

    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btRigidBody& proxy = volume.Proxy();
    btCollisionWorld::rayTestSingle(from, to, &proxy, proxy.getCollisionShape(), proxy.getWorldTransform(), result);
    if (!result.hasHit()) return {};
    return RaycastHit{FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld),
                      length * result.m_closestHitFraction, &volume.GetCollider()};
}

}  // namespace

// Body and collider of an object may be enabled in either order, so both Add methods look for the
// partner that is already there.
void PhysicsWorld::Add(Body& body) {
    _bodies.push_back(&body);
    for (Volume* volume : _volumes) {
        if (&volume->GetCollider().Owner() == &body.Owner()) volume->SetBody(&body);
    }
}

void PhysicsWorld::Remove(Body& body) {
    std::erase(_bodies, &body);
    for (Volume* volume : _volumes) {
        if (volume->GetBody() == &body) volume->SetBody(nullptr);
    }
}

void PhysicsWorld::Add(Volume& volume) {
    _volumes.push_back(&volume);
    for (Body* body : _bodies) {
        if (&body->Owner() == &volume.GetCollider().Owner()) volume.SetBody(body);
    }
}

void PhysicsWorld::Remove(Volume& volume) {
    std::erase(_volumes, &volume);
    volume.SetBody(nullptr);
    // The solver's touches hold plain pointers to the volume, so they must go with it.
    _solver.Forget(volume);
    WakeSleepersNear(volume);
}

void PhysicsWorld::BeginFrame() {
    for (Body* body : _bodies) body->ShowSimulated();
    for (Volume* volume : _volumes) volume->SampleMotion(_lastFrameSeconds);
    // A loop of its own, because WakeSleepersNear looks at the other volumes, and these must have
    // been sampled first.
    for (Volume* volume : _volumes) {
        if (volume->IsInMotion()) WakeSleepersNear(*volume);
    }
}

void PhysicsWorld::Step() {
    // Without bodies the triggers are not updated either.
    if (_bodies.empty()) return;
    for (Body* body : _bodies) body->BeginStep();
    for (Volume* volume : _volumes) {
        volume->Follow();
        volume->CarryOn(_secondsPastSample);
    }
    _triggers.BeginStep();
    for (int i = 0; i < kSubsteps; ++i) Substep(static_cast<float>(Time::kPhysicsStep / kSubsteps));
}

void PhysicsWorld::EndFrame() {
    const float fraction = Time::PhysicsStepFraction();
    for (Body* body : _bodies) body->ShowBetweenSteps(fraction);
    _lastFrameSeconds = Time::Delta();
    // The simulation lags behind the frame by this much. With a fraction of 0.25 the value starts
    // at -0.25 steps, and the two substeps of the next Step bring it to 0.25 and 0.75.
    _secondsPastSample = -fraction * static_cast<float>(Time::kPhysicsStep);
}

void PhysicsWorld::Substep(float seconds) {
    for (Body* body : _bodies) body->Follow();
    // With everything at rest the solver is skipped, but time, moved volumes and triggers still go
    // on.
    if (std::ranges::any_of(_bodies, &Body::IsMoving)) Simulate(seconds);

    _secondsPastSample += seconds;
    for (Volume* volume : _volumes) {
        if (volume->GetBody()) volume->Follow();
        if (volume->IsInMotion()) volume->CarryOn(_secondsPastSample);
    }
    // Game code hears of collisions after the loops over `_volumes`, since a callback may enable
    // or disable components and so change that list.
    _solver.TellNewCollisions();
    _triggers.Update(_volumes);
}

void PhysicsWorld::Simulate(float seconds) {
    for (Volume* volume : _volumes) {
        if (volume->GetBody()) volume->Follow();
    }
    // This can nudge sleeping bodies, so the moving ones are gathered only afterwards; gathered
    // earlier, a body just struck would be left out of the solving.
    _solver.FindContacts(_volumes);

    _moving.clear();
    std::ranges::copy_if(_bodies, std::back_inserter(_moving), &Body::IsMoving);
    for (Body* body : _moving) body->ApplyForces(PhysicsSettings::Get().gravity, seconds);
    _solver.Solve(_moving, seconds);
    // Solve changes only velocities; the places follow from them here.
    for (Body* body : _moving) body->Move(seconds);
}

void PhysicsWorld::WakeSleepersNear(const Volume& volume) {
    // A trigger pushes nothing, so its coming, going or moving disturbs no sleeper.
    if (volume.IsTrigger()) return;
    for (Volume* other : _volumes) {
        // One that has moved as well is being carried along with it.
        Body* body = other->GetBody();
        if (body && body->IsAsleep() && !other->HasJustMoved() && other->MayMeet(volume)) body->Wake();
    }
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance) {
    std::optional<RaycastHit> nearest;
    if (direction == Vector3()) return nearest;
    for (Volume* volume : _volumes) {
        // Transforms may have changed since the last step, so each volume is brought up to date
        // before it is tested.
        volume->Follow();
        if (volume->IsTrigger() || !volume->HasSize()) continue;
        if (!PhysicsSettings::Get().Meet({}, volume->GetCollider().Owner().layer)) continue;
        // Each hit shortens the ray for the volumes after it: once something is hit at 8, the next
        // are tried only up to 8. A later hit can therefore replace the former without a
        // comparison.
        if (auto hit = CastAt(*volume, origin, direction, nearest ? nearest->distance : maxDistance)) nearest = hit;
    }
    return nearest;
}

}  // namespace Engine
