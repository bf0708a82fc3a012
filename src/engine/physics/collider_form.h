#pragma once

#include <memory>
#include <variant>

#include "engine/core/math.h"

namespace Engine {

class Mesh;

struct BoxForm {
    Vector3 center;
    Vector3 size;
};

struct SphereForm {
    Vector3 center;
    float radius;
};

struct MeshForm {
    std::shared_ptr<const Mesh> mesh;
    bool convex;
};

/// The shape of a collider, before its object's scale.
using ColliderForm = std::variant<BoxForm, SphereForm, MeshForm>;

}  // namespace Engine
