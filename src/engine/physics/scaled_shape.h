#pragma once

#include <memory>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/physics/collider_form.h"

namespace Engine {

/// A collider's form at one scale, as Bullet takes it. Each of the last three members reads the one before it.
struct ScaledShape {
    Vector3 center;  ///< From the object's origin, along its axes.
    std::shared_ptr<const Mesh> mesh = {};
    std::unique_ptr<btTriangleIndexVertexArray> triangles = {};
    std::unique_ptr<btCollisionShape> shape = {};  ///< Null when it has no size.
};

ScaledShape MakeShape(const ColliderForm& form, Vector3 scale);

}  // namespace Engine
