/*
 * Turns a collider's form and its object's scale into a Bullet shape, and says where the shape's
 * origin lies. A mesh becomes either a hull of few points or a tree over its triangles. Boxes,
 * spheres and hulls are built around their own centre, while triangles keep the mesh's coordinates
 * and a centre of zero. A form that is too small, or has no mesh or no triangles, gives a result
 * whose shape is null.
 */
#include "engine/physics/scaled_shape.h"

#include <algorithm>
#include <set>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/geometry/mesh.h"
#include "engine/physics/bullet_math.h"

namespace Engine {
namespace {

// Also the floor under a mesh's size, which is divided by and may be zero for a flat mesh.
constexpr float kSmallest = 1e-3f;

float Least(Vector3 vector) {
    return std::min({std::abs(vector.x), std::abs(vector.y), std::abs(vector.z)});
}

// The size loses its sign but the centre keeps it: at a scale of -3, a side of 2 centred on 1
// becomes a side of 6 centred on -3.
ScaledShape Make(const BoxForm& box, Vector3 scale) {
    if (Least(box.size * scale) < kSmallest) return {};
    auto shape = std::make_unique<btBoxShape>(ToBullet(glm::abs(box.size * scale) / 2.0f));
    shape->setMargin(0);  // A margin rounds the edges, which leaves a groove between two boxes.
    return {.center = box.center * scale, .shape = std::move(shape)};
}

// It stays round, so the factor furthest from zero counts: a radius of 0.5 at a scale of (1, -3,
// 2) becomes 1.5.
ScaledShape Make(const SphereForm& sphere, Vector3 scale) {
    const float radius = sphere.radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    if (radius < kSmallest) return {};
    return {.center = sphere.center * scale, .shape = std::make_unique<btSphereShape>(radius)};
}

/// The vertices that reach furthest in about a hundred directions: Bullet goes through them all for each contact.
std::set<std::size_t> Outermost(const MeshData& data, Vector3 size) {
    // A set, because one vertex often wins in several directions. The mesh must have vertices, or
    // the index would point past the end.
    std::set<std::size_t> indices;
    for (int i = 0; i < 5 * 5 * 5; ++i) {
        // The base-5 digits of `i`, less 2, make the direction: 37 gives (0, 0, -1). Dividing by
        // the size weighs the vertices as if the mesh filled a cube, whatever its proportions.
        const Vector3 direction = Vector3(i % 5 - 2, i / 5 % 5 - 2, i / 25 - 2) / size;
        const auto reach = [direction](const Vertex& vertex) { return glm::dot(vertex.position, direction); };
        indices.insert(std::ranges::max_element(data.vertices, {}, reach) - data.vertices.begin());
    }
    return indices;
}

ScaledShape MakeHull(const Mesh& mesh, Vector3 scale) {
    constexpr float kMargin = 0.02f;
    const Vector3 center = mesh.LocalBounds().Center();
    const Vector3 size = glm::max(mesh.LocalBounds().Size(), kSmallest);
    // Bullet adds the margin all round, so the points give way by as much.
    const Vector3 shrink = glm::max(1.0f - 2 * kMargin / glm::abs(size * scale), 0.0f);
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(kMargin);
    for (const std::size_t index : Outermost(mesh.Data(), size)) {
        // At a scaled size of 1 the points shrink by 0.96, to 0.48 from the centre, and the margin
        // brings that back to 0.5. Below 0.04 they fall flat and the margin alone gives the
        // thickness. `false` puts off the bounds, which are worked out once after the loop.
        hull->addPoint(ToBullet((mesh.Data().vertices[index].position - center) * scale * shrink), false);
    }
    hull->recalcLocalAabb();
    return {.center = center * scale, .shape = std::move(hull)};
}

ScaledShape Make(const MeshForm& form, Vector3 scale) {
    if (!form.mesh || Least(scale) < kSmallest) return {};
    const MeshData& data = form.mesh->Data();
    // Also true when there are no submeshes at all.
    if (std::ranges::all_of(data.submeshes, [](const auto& indices) { return indices.empty(); })) return {};
    if (form.convex) return MakeHull(*form.mesh, scale);

    auto triangles = std::make_unique<btTriangleIndexVertexArray>();
    // Each submesh becomes a part, even an empty one, so that Bullet's part numbers are submesh
    // numbers.
    for (const auto& indices : data.submeshes) {
        btIndexedMesh part;
        part.m_numTriangles = static_cast<int>(indices.size() / 3);
        // Bullet keeps these pointers and copies nothing, which is why the result holds on to the
        // mesh.
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
        part.m_triangleIndexStride = 3 * sizeof(indices[0]);
        part.m_numVertices = static_cast<int>(data.vertices.size());
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(&data.vertices[0].position);
        part.m_vertexStride = sizeof(Vertex);
        triangles->addIndexedMesh(part);
    }
    // Bullet scales as it reads, so the mesh itself stays untouched. This must come before the
    // shape, whose constructor builds its tree from the scaled triangles.
    triangles->setScaling(ToBullet(scale));
    // Told the bounds, Bullet spares itself six passes over the triangles.
    const Vector3 one = form.mesh->LocalBounds().min * scale, other = form.mesh->LocalBounds().max * scale;
    // A negative scale swaps the corners: -1 and 2 at a scale of -2 become 2 and -4.
    triangles->setPremadeAabb(ToBullet(glm::min(one, other)), ToBullet(glm::max(one, other)));
    auto shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    return {{}, form.mesh, std::move(triangles), std::move(shape)};
}

}  // namespace

ScaledShape MakeShape(const ColliderForm& form, Vector3 scale) {
    return std::visit([scale](const auto& kind) { return Make(kind, scale); }, form);
}

}  // namespace Engine
