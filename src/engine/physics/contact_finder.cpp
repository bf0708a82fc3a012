#include "engine/physics/contact_finder.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/physics/volume.h"

namespace Engine {
namespace {

/// One pair is looked at at a time, and Bullet's default pools would take megabytes.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 4;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 8;
    return info;
}

class Collector final : public btCollisionWorld::ContactResultCallback {
public:
    Collector(Volume& other, std::vector<Contact>& contacts) : _other(other), _contacts(contacts) {}

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int firstPart, int,
                             const btCollisionObjectWrapper*, int secondPart, int) override {
        if (point.getDistance() > kTouchingDistance) return 0;
        const bool swapped = first->getCollisionObject() == &_other.Proxy();
        _contacts.push_back({&_other, swapped ? point.m_positionWorldOnA : point.m_positionWorldOnB,
                             swapped ? -point.m_normalWorldOnB : point.m_normalWorldOnB, point.getDistance(),
                             swapped ? firstPart : secondPart});
        return 0;
    }

private:
    Volume& _other;
    std::vector<Contact>& _contacts;
};

}  // namespace

ContactFinder::ContactFinder()
    : _configuration(SmallPools()), _dispatcher(&_configuration), _world(&_dispatcher, nullptr, &_configuration) {
    // Exact and quick, unlike the search for any two convex shapes that Bullet would use.
    _dispatcher.registerClosestPointsCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &_sphereAgainstBox);
}

void ContactFinder::AddContacts(Volume& volume, Volume& other, std::vector<Contact>& contacts) {
    Collector collector(other, contacts);
    collector.m_closestDistanceThreshold = kTouchingDistance;
    _world.contactPairTest(&volume.Proxy(), &other.Proxy(), collector);
}

bool ContactFinder::Overlap(Volume& volume, Volume& trigger) {
    // Deep inside a zone is the usual case, and the one that takes Bullet longest.
    const btRigidBody& zone = trigger.Proxy();
    if (zone.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const btVector3 middle = zone.getWorldTransform().invXform(volume.Proxy().getWorldTransform().getOrigin());
        if (static_cast<const btBoxShape*>(zone.getCollisionShape())->isInside(middle, 0)) return true;
    }
    _scratch.clear();
    AddContacts(volume, trigger, _scratch);
    return !_scratch.empty();
}

void DropHiddenContacts(std::vector<Contact>& sphereContacts) {
    constexpr float kFlush = 0.002f;
    std::ranges::sort(sphereContacts, {}, &Contact::distance);
    // From the far end, so that a contact hides others also when it is hidden itself.
    for (auto contact = sphereContacts.end(); contact != sphereContacts.begin();) {
        const btVector3 point = (--contact)->point;
        const auto hides = [&](const Contact& nearer) { return (point - nearer.point).dot(nearer.normal) < kFlush; };
        if (std::any_of(sphereContacts.begin(), contact, hides)) contact = sphereContacts.erase(contact);
    }
}

}  // namespace Engine
