#include "engine/physics/contact_solver.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/volume.h"
#include "engine/scene/component_callbacks.h"

namespace Engine {
namespace {

/// How far a remembered point may drift before it is dropped.
constexpr float kPointDrift = 0.02f;

bool IsMover(const Volume& volume) {
    return volume.GetBody() && volume.GetBody()->IsMoving() && !volume.IsTrigger();
}

/// What takes the push of a contact with the volume.
btRigidBody& RigidOf(Volume& volume) {
    return volume.GetBody() && !volume.GetBody()->IsKinematic() ? volume.GetBody()->Rigid() : volume.Proxy();
}

float Bounciness(const Volume& mover, const Contact& contact) {
    return std::max(mover.GetCollider().bounciness, contact.other->BouncinessOf(contact.submesh));
}

/// A curve is made of flat pieces, and each kink would cost a ball some speed: in a loop, a third of
/// its energy. So a ball that grazes dead, fixed ground is turned along it with its speed kept.
void GlideAlong(Volume& sphere, const Contact& contact) {
    constexpr float kGrazing = 0.2f, kSteep = 0.4f;  // Sines of the angle at which it comes in.
    if (!RigidOf(*contact.other).isStaticObject() || Bounciness(sphere, contact) > 0) return;
    const btVector3 velocity = RigidOf(sphere).getLinearVelocity();
    const float speed = velocity.length(), approach = -velocity.dot(contact.normal);
    if (approach <= 0 || approach >= speed * kSteep) return;
    const btVector3 along = velocity + contact.normal * approach;
    const float kept = Lerp(speed, along.length(), glm::smoothstep(kGrazing, kSteep, approach / speed));
    RigidOf(sphere).setLinearVelocity(along * (kept / along.length()));
}

}  // namespace

ContactSolver::ContactSolver(ContactFinder& finder) : _finder(finder) {
    // Overlaps are undone apart from the velocities, however shallow they are. Otherwise they add to a bounce.
    _settings.m_splitImpulsePenetrationThreshold = 0;
    _settings.m_leastSquaresResidualThreshold = 1e-10f;
}

void ContactSolver::FindContacts(std::span<Volume* const> volumes) {
    // Spheres go first, so that it does not matter whether a ball or a pin came into the world before the other.
    _movers.clear();
    for (Volume* volume : volumes) {
        if (IsMover(*volume)) _movers.insert(volume->IsSphere() ? _movers.begin() : _movers.end(), volume);
    }

    _manifolds.clear();
    for (const auto& touch : _touches) touch->found = false;
    // The list grows by those that are nudged.
    for (std::size_t i = 0; i < _movers.size(); ++i) FindContactsOf(*_movers[i], volumes);
    std::erase_if(_touches, [](const auto& touch) {
        const Body* body = touch->mover->GetBody();
        return !touch->found && !(body && body->IsAsleep());
    });
}

void ContactSolver::FindContactsOf(Volume& mover, std::span<Volume* const> volumes) {
    const auto hadItsTurn = [&](Volume* other) {
        return std::ranges::find(_movers, other) < std::ranges::find(_movers, &mover);
    };
    _contacts.clear();
    for (Volume* other : volumes) {
        if (mover.MayMeet(*other) && !other->IsTrigger() && !hadItsTurn(other)) {
            _finder.AddContacts(mover, *other, _contacts);
        }
    }
    if (mover.IsSphere()) {
        DropHiddenContacts(_contacts);
        for (const Contact& contact : _contacts) GlideAlong(mover, contact);
    }

    for (const Contact& contact : _contacts) {
        if (Body* body = contact.other->GetBody(); body && body->IsAsleep()) {
            body->Nudge();
            _movers.push_back(contact.other);
        }
        AddPoint(TouchBetween(mover, *contact.other), contact);
    }
}

ContactSolver::Touch& ContactSolver::TouchBetween(Volume& mover, Volume& other) {
    const auto known = std::ranges::find_if(_touches, [&](const auto& touch) {
        return std::minmax(touch->mover, touch->other) == std::minmax<Volume*>(&mover, &other);
    });
    const bool isNew = known == _touches.end();
    if (isNew) _begun.emplace_back(&mover, &other);
    Touch& touch = isNew ? *_touches.emplace_back(std::make_unique<Touch>()) : **known;
    if (std::exchange(touch.found, true)) return touch;

    // Bullet gives other shapes one point at a time, and they need several to stand on. A sphere's points are all
    // found anew, so nothing that happened earlier bears on where a ball goes.
    btRigidBody &rigid = RigidOf(mover), &otherRigid = RigidOf(other);
    if (isNew || mover.IsSphere() || touch.points.getBody0() != &rigid || touch.points.getBody1() != &otherRigid) {
        touch.mover = &mover;
        touch.other = &other;
        touch.points.clearManifold();
        touch.points.setBodies(&rigid, &otherRigid);
        touch.points.setContactBreakingThreshold(kPointDrift);
        touch.points.setContactProcessingThreshold(kPointDrift);
    }
    touch.points.refreshContactPoints(rigid.getWorldTransform(), otherRigid.getWorldTransform());
    // A thread-safe build of Bullet tells kinematic bodies apart by this number.
    other.Proxy().setWorldArrayIndex(static_cast<int>(_manifolds.size()));
    _manifolds.push_back(&touch.points);
    return touch;
}

void ContactSolver::AddPoint(Touch& touch, const Contact& contact) {
    const btVector3 onMover = contact.point + contact.normal * contact.distance;
    // The solver would let a gap, however small, swallow a part of the bounce.
    btManifoldPoint point(touch.points.getBody0()->getWorldTransform().invXform(onMover),
                          touch.points.getBody1()->getWorldTransform().invXform(contact.point), contact.normal,
                          std::min(contact.distance, 0.0f));
    point.m_positionWorldOnA = onMover;
    point.m_positionWorldOnB = contact.point;
    point.m_combinedFriction = touch.mover->GetCollider().friction * touch.other->GetCollider().friction;
    point.m_combinedRestitution = Bounciness(*touch.mover, contact);

    if (const int same = touch.points.getCacheEntry(point); same >= 0) {
        touch.points.replaceContactPoint(point, same);
    } else {
        touch.points.addManifoldPoint(point);
    }
}

void ContactSolver::Solve(std::span<Body* const> bodies, float seconds) {
    _rigids.clear();
    for (Body* body : bodies) _rigids.push_back(&body->Rigid());
    _settings.m_timeStep = seconds;
    _solver.solveGroup(_rigids.data(), static_cast<int>(_rigids.size()), _manifolds.data(),
                       static_cast<int>(_manifolds.size()), nullptr, 0, _settings, nullptr, nullptr);
}

void ContactSolver::TellNewCollisions() {
    for (const auto& [mover, other] : std::exchange(_begun, {})) {
        Collider &first = mover->GetCollider(), &second = other->GetCollider();
        if (!first.IsActiveAndEnabled() || !second.IsActiveAndEnabled()) continue;
        ComponentCallbacks::TellCollision(first.Owner(), {second});
        ComponentCallbacks::TellCollision(second.Owner(), {first});
    }
}

void ContactSolver::Forget(const Volume& volume) {
    std::erase_if(_touches, [&](const auto& touch) { return touch->mover == &volume || touch->other == &volume; });
}

}  // namespace Engine
