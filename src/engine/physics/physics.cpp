/*
 * Passes the engine's physics calls on to the PhysicsWorld of the current run, and registers the
 * component and settings types.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/reflect/type_builder.h"

namespace Engine {

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance) {
    // PhysicsWorld multiplies the direction by lengths, so it needs a unit vector for its
    // distances to be right.
    return PerRun<PhysicsWorld>().Raycast(origin, Normalized(direction), maxDistance);
}

void Physics::BeginFrame() {
    PerRun<PhysicsWorld>().BeginFrame();
}

void Physics::Step() {
    PerRun<PhysicsWorld>().Step();
}

void Physics::EndFrame() {
    PerRun<PhysicsWorld>().EndFrame();
}

void Physics::RegisterTypes() {
    Register<PhysicsSettings, RigidBody, BoxCollider, SphereCollider, MeshCollider>();
}

}  // namespace Engine
