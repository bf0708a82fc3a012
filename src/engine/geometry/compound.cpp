/*
 * Joins the parts by appending each one's triangles once for every place that it takes round the y
 * axis.
 */
#include "engine/geometry/compound.h"

#include <stdexcept>

#include "engine/reflect/type_builder.h"

namespace Engine {

void Compound::Part::Describe(TypeBuilder<Part>& type) {
    type.Field("mesh", &Part::mesh)
        .Field("at", &Part::at)
        .Field("rotate", &Part::rotate)
        .Field("scale", &Part::scale)
        .Field("color", &Part::color)
        .Field("around", &Part::around)
        .Field("submesh", &Part::submesh)
        .AfterLoad([](const Part& part) {
            // Build follows this pointer without a check of its own.
            if (!part.mesh) throw std::invalid_argument("a part needs a mesh");
            if (part.around < 1 || part.around > 360) throw std::invalid_argument("around must be from 1 to 360");
        });
}

void Compound::Describe(TypeBuilder<Compound>& type) {
    type.Base<Mesh>().Field("parts", &Compound::parts);
}

MeshData Compound::Build() const {
    MeshData joined;
    for (const Part& part : parts) {
        for (int copy = 0; copy < part.around; ++copy) {
            // With around = 4 the copies stand at 0, 90, 180 and 270 degrees. The float comes
            // first, so that no integer division cuts the angle short.
            const Quaternion turn = AngleAxis(360.0f * copy / part.around, kUp);
            // The turn acts on the position and on the rotation, so a copy swings round the axis
            // and keeps the same side towards it.
            joined.Append(part.mesh->Data(), Compose(turn * part.at, turn * FromEuler(part.rotate), part.scale),
                          part.color, part.submesh);
        }
    }
    return joined;
}

}  // namespace Engine
