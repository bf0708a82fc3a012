#pragma once

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include "engine/physics/contact_finder.h"

namespace Engine {

class Body;

/// Keeps solid volumes apart: it finds what the moving ones touch, and has Bullet work out the bounces.
class ContactSolver {
public:
    explicit ContactSolver(ContactFinder& finder);

    /// Finds the contacts of this substep, and nudges the sleeping bodies that are touched.
    void FindContacts(std::span<Volume* const> volumes);

    /// Changes the velocities of `bodies` by their forces and by the contacts that were found.
    void Solve(std::span<Body* const> bodies, float seconds);

    /// Tells the components of the pairs that began to touch in this substep.
    void TellNewCollisions();

    void Forget(const Volume& volume);

private:
    /// Two volumes for as long as they touch.
    struct Touch {
        Volume* mover;
        Volume* other;
        btPersistentManifold points;
        bool found = false;  ///< In this substep.
    };

    void FindContactsOf(Volume& mover, std::span<Volume* const> volumes);
    Touch& TouchBetween(Volume& mover, Volume& other);
    static void AddPoint(Touch& touch, const Contact& contact);

    ContactFinder& _finder;
    btSequentialImpulseConstraintSolver _solver;
    btContactSolverInfo _settings;
    std::vector<std::unique_ptr<Touch>> _touches;
    std::vector<std::pair<Volume*, Volume*>> _begun;

    // Of one substep; kept for their memory.
    std::vector<Volume*> _movers;
    std::vector<Contact> _contacts;
    std::vector<btPersistentManifold*> _manifolds;
    std::vector<btCollisionObject*> _rigids;
};

}  // namespace Engine
