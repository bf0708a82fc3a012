#pragma once

#include <memory>
#include <vector>

#include "engine/geometry/mesh.h"

namespace Engine {

/// Placed and coloured meshes joined into one, so that a prop takes a single draw.
class Compound final : public Mesh {
public:
    struct Part {
        static void Describe(TypeBuilder<Part>& type);

        std::shared_ptr<Mesh> mesh;
        Vector3 at;
        Vector3 rotate;
        Vector3 scale{1};
        Color color = kWhite;
        int around = 1;            ///< This many copies, evenly round the y axis.
        std::uint8_t submesh = 0;  ///< For a part that needs a material of its own.
    };

    static void Describe(TypeBuilder<Compound>& type);

    std::vector<Part> parts;

private:
    MeshData Build() const override;
};

}  // namespace Engine
