#pragma once

#include <memory>
#include <vector>

#include "engine/geometry/slab.h"
#include "engine/scene/component.h"

namespace Engine {

class Material;
class Mesh;

/// A piece of ground with rails. When it wakes, it gives its object a `MeshRenderer` and a `MeshCollider`.
class SlabPiece : public Component {
public:
    static void Describe(TypeBuilder<SlabPiece>& type);

    /// Of the surface, the rails and the base. None: those of `SlabSettings`.
    std::vector<std::shared_ptr<Material>> materials;

    float railBounciness = 0.8f;  ///< The surface bounces nothing.

private:
    virtual MeshData Build(MeshUse use) const = 0;

    void OnWake() override;
    void BuildMeshes();

    std::shared_ptr<Mesh> _drawn;
    std::shared_ptr<Mesh> _solid;
};

/// `Track`, `Deck` and their settings.
void RegisterSlabTypes();

}  // namespace Engine
