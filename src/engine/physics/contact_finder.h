#pragma once

#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

namespace Engine {

class Volume;

/// A place where a volume touches another, or nearly does.
struct Contact {
    Volume* other = nullptr;
    btVector3 point;     ///< On the other's surface.
    btVector3 normal;    ///< Away from the other.
    float distance = 0;  ///< Below 0 where they overlap.
    int submesh = 0;     ///< Of the other, when it is made of triangles.
};

/// Asks Bullet where two volumes touch. It remembers nothing from one question to the next.
class ContactFinder {
public:
    ContactFinder();

    void AddContacts(Volume& volume, Volume& other, std::vector<Contact>& contacts);
    bool Overlap(Volume& volume, Volume& trigger);

private:
    btDefaultCollisionConfiguration _configuration;
    btSphereBoxCollisionAlgorithm::CreateFunc _sphereAgainstBox;
    btCollisionDispatcher _dispatcher;
    btCollisionWorld _world;  ///< Stays empty: it is only asked about pairs.
    std::vector<Contact> _scratch;
};

/// Corrects internal edges. A sphere that presses on a surface also reaches the edges of the triangles and boxes
/// next to it, and would trip over them. Those points lie in or behind the plane of a nearer contact, so they
/// are dropped. The rest is left in order of distance.
void DropHiddenContacts(std::vector<Contact>& sphereContacts);

}  // namespace Engine
