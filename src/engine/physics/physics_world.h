#pragma once

#include <optional>
#include <vector>

#include "engine/physics/contact_solver.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/trigger_watch.h"

namespace Engine {

/// The simulation of one run. Bullet finds the contacts and solves them, but the loop is ours: Bullet's own pairs
/// things up in an order that depends on all that has happened before, and a shot must replay exactly. With one
/// ball among a few dozen colliders, plain lists are also the quicker way.
class PhysicsWorld {
public:
    void Add(Body& body);
    void Remove(Body& body);
    void Add(Volume& volume);
    void Remove(Volume& volume);

    void BeginFrame();
    void Step();
    void EndFrame();

    std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance);

private:
    void Substep(float seconds);
    void Simulate(float seconds);
    void WakeSleepersNear(const Volume& volume);

    // The enabled ones, in the order of enabling.
    std::vector<Body*> _bodies;
    std::vector<Volume*> _volumes;

    std::vector<Body*> _moving;
    float _lastFrameSeconds = 0;
    float _secondsPastSample = 0;  ///< From the moment that the game's transforms stand for to the simulated one.

    ContactFinder _finder;
    ContactSolver _solver{_finder};
    TriggerWatch _triggers{_finder};
};

}  // namespace Engine
