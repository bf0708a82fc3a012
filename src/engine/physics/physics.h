#pragma once

#include <limits>
#include <optional>

#include "engine/core/math.h"

namespace Engine {

class Collider;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;
};

namespace Physics {

/// The nearest solid collider along a ray. Triggers let it through, as do the layers that the default one ignores.
std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction,
                                  float maxDistance = std::numeric_limits<float>::infinity());

/// The steps of the frame: before its physics steps, in each of them, and after them. In between, transforms hold
/// what has been simulated; from `EndFrame` on they hold what is to be drawn.
void BeginFrame();
void Step();
void EndFrame();

void RegisterTypes();

}  // namespace Physics
}  // namespace Engine
