/*
 * The component through which game code steers a Body, which it owns and which holds the Bullet
 * state. Velocities are read from and written to Bullet directly, while enabling and disabling add
 * the Body to the run's PhysicsWorld and remove it.
 */
#include "engine/physics/rigid_body.h"

#include <stdexcept>

#include "engine/physics/body.h"
#include "engine/physics/physics_world.h"
#include "engine/reflect/type_builder.h"

namespace Engine {

void RigidBody::Describe(TypeBuilder<RigidBody>& type) {
    type.Field("mass", &RigidBody::mass)
        .Field("drag", &RigidBody::drag)
        .Field("angularDrag", &RigidBody::angularDrag)
        .Field("maxAngularVelocity", &RigidBody::maxAngularVelocity)
        .Field("useGravity", &RigidBody::useGravity)
        .Field("startAsleep", &RigidBody::startAsleep)
        .Property("isKinematic", &RigidBody::IsKinematic, &RigidBody::SetKinematic)
        .Property("velocity", &RigidBody::Velocity, &RigidBody::SetVelocity)
        .AfterLoad([](const RigidBody& body) {
            // AddForce divides an impulse by the mass. The check runs on loading only, so code
            // that sets `mass` must keep to it as well.
            if (body.mass <= 0) throw std::invalid_argument("mass must be above 0");
        });
}

RigidBody::RigidBody() : _body(std::make_unique<Body>(*this)) {}

RigidBody::~RigidBody() = default;

bool RigidBody::IsKinematic() const {
    return _body->IsKinematic();
}

void RigidBody::SetKinematic(bool kinematic) {
    _body->SetKinematic(kinematic);
}

Vector3 RigidBody::Velocity() const {
    return FromBullet(_body->Rigid().getLinearVelocity());
}

void RigidBody::SetVelocity(Vector3 velocity) {
    // A kinematic body ignores velocities set here, and so also the impulses and velocity changes
    // of AddForce.
    if (IsKinematic()) return;
    _body->Rigid().setLinearVelocity(ToBullet(velocity));
    // The world solves and moves only bodies in motion, so a sleeper must be woken for its new
    // velocity to count.
    _body->Wake();
}

Vector3 RigidBody::AngularVelocity() const {
    return FromBullet(_body->Rigid().getAngularVelocity());
}

void RigidBody::SetAngularVelocity(Vector3 velocity) {
    if (IsKinematic()) return;
    _body->Rigid().setAngularVelocity(ToBullet(velocity));
    _body->Wake();
}

// A plain force waits for the next step, while the other modes change the velocity at once: an
// impulse of 10 on a mass of 2 adds 5.
void RigidBody::AddForce(Vector3 force, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force: return _body->PushInNextStep(force);
        case ForceMode::Impulse: return SetVelocity(Velocity() + force / mass);
        case ForceMode::VelocityChange: return SetVelocity(Velocity() + force);
    }
}

void RigidBody::OnEnable() {
    // Reset comes first, because Add already links the body with the volumes of its object.
    _body->Reset();
    PerRun<PhysicsWorld>().Add(*_body);
}

void RigidBody::OnDisable() {
    PerRun<PhysicsWorld>().Remove(*_body);
}

}  // namespace Engine
