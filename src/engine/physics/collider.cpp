/*
 * Lists the colliders' fields for loading, and gives each collider one Volume that lives as long
 * as it does. Enabling lends that Volume to the run's PhysicsWorld, and disabling takes it back.
 * As a friend, Volume can reach the private virtuals that tell shape and bounciness.
 */
#include "engine/physics/collider.h"

#include <stdexcept>
#include <utility>

#include "engine/geometry/mesh.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/volume.h"
#include "engine/reflect/type_builder.h"

namespace Engine {

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Field("isTrigger", &Collider::isTrigger)
        .Field("bounciness", &Collider::bounciness)
        .Field("friction", &Collider::friction);
}

// The derived part does not exist yet at this point, so the constructor of Volume must not call
// Form, which is still pure virtual.
Collider::Collider() : _volume(std::make_unique<Volume>(*this)) {}

Collider::~Collider() = default;

void Collider::OnEnable() {
    _volume->Reset();
    PerRun<PhysicsWorld>().Add(*_volume);
}

void Collider::OnDisable() {
    PerRun<PhysicsWorld>().Remove(*_volume);
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>().Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Base<Collider>().Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius);
}

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) {
    type.Base<Collider>()
        .Field("mesh", &MeshCollider::mesh)
        .Field("convex", &MeshCollider::convex)
        .Field("submeshBounciness", &MeshCollider::submeshBounciness)
        .AfterLoad([](const MeshCollider& collider) {
            if (!collider.mesh) throw std::invalid_argument("a MeshCollider needs a mesh");
        });
}

ColliderForm MeshCollider::Form() const {
    return MeshForm{mesh, convex};
}

float MeshCollider::BouncinessOf(int submesh) const {
    // With two entries, submesh 1 has its own value, while submesh 2, a negative index or a convex
    // mesh falls back to `bounciness`. cmp_less keeps the signed index from being converted.
    const bool hasOwn = !convex && submesh >= 0 && std::cmp_less(submesh, submeshBounciness.size());
    return hasOwn ? submeshBounciness[submesh] : bounciness;
}

}  // namespace Engine
