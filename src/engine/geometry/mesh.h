#pragma once

#include <optional>

#include "engine/content/asset.h"
#include "engine/geometry/mesh_data.h"

namespace Engine {

/// Triangles that renderers and colliders share. They do not change once they have been asked for.
/// Content names a shape: `{Box: {size: [1, 2, 1], bevel: 0.1}}`.
class Mesh : public Asset {
public:
    static void Describe(TypeBuilder<Mesh>& type);

    explicit Mesh(MeshData data);

    const MeshData& Data() const;
    const Bounds& LocalBounds() const;

protected:
    Mesh() = default;

private:
    virtual MeshData Build() const { return {}; }

    mutable std::optional<MeshData> _data;
    mutable std::optional<Bounds> _bounds;
};

/// The shapes that content can name.
void RegisterMeshTypes();

}  // namespace Engine
