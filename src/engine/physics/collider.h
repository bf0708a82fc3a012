#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider_form.h"
#include "engine/scene/component.h"

namespace Engine {

class Volume;

/// A shape that bodies bump into, or a zone that notices them. It follows its transform, scale included. While the
/// game keeps moving it, as it does a windmill's sail, it strikes with the speed of that motion.
/// Its size and mesh are read in the first physics step, and again whenever its scale changes.
class Collider : public Component {
public:
    static void Describe(TypeBuilder<Collider>& type);

    ~Collider() override;

    /// A trigger stops nothing. When the collider of a `RigidBody` meets it, the components of both objects hear
    /// `OnTriggerEnter`, then `OnTriggerStay` once in each physics step, then `OnTriggerExit`.
    bool isTrigger = false;

    float bounciness = 0;   ///< The share of the speed that a bounce returns. Of two colliders, the greater holds.
    float friction = 0.6f;  ///< Those of two colliders are multiplied.

protected:
    Collider();

private:
    friend class Volume;

    virtual ColliderForm Form() const = 0;
    virtual float BouncinessOf(int /*submesh*/) const { return bounciness; }

    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<Volume> _volume;
};

/// What `OnCollisionEnter` is told, once the bounce has happened.
struct Collision {
    Collider& other;
};

class BoxCollider final : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    Vector3 center;
    Vector3 size{1};

private:
    ColliderForm Form() const override { return BoxForm{center, size}; }
};

/// It has no friction unless it is given some, so that a ball's spin is only for show.
class SphereCollider final : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    SphereCollider() { friction = 0; }

    Vector3 center;
    float radius = 0.5f;  ///< Grows with the greatest of the three scales.

private:
    ColliderForm Form() const override { return SphereForm{center, radius}; }
};

/// The triangles of a mesh, solid from both sides; or their convex hull, which a moving `RigidBody` needs, and
/// a trigger that is to have an inside.
class MeshCollider final : public Collider {
public:
    static void Describe(TypeBuilder<MeshCollider>& type);

    std::shared_ptr<Mesh> mesh;
    bool convex = false;
    std::vector<float> submeshBounciness;  ///< For the first submeshes, in place of `bounciness`.

private:
    ColliderForm Form() const override;
    float BouncinessOf(int submesh) const override;
};

}  // namespace Engine
