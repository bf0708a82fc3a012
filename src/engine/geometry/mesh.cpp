/*
 * Wraps the basic shapes as assets that build their triangles when first asked and then keep them.
 * ShapeMesh joins a shape's fields to Mesh, whose Data calls Build, and Build hands the fields to
 * the Generate for that shape. Loading asks for the data too, so a change to the fields after that
 * no longer reaches the mesh. The bounds are measured from the kept data on their first request.
 */
#include "engine/geometry/mesh.h"

#include "engine/geometry/compound.h"
#include "engine/geometry/shapes.h"
#include "engine/reflect/type_builder.h"

namespace Engine {
namespace {

/// The mesh of one of the basic shapes, whose numbers are its fields.
template <class Shape>
class ShapeMesh final : public Mesh, public Shape {
public:
    // DescribeShape is declared further down and found through its argument when the template is
    // instantiated, so a new shape needs an overload in this namespace. Shapes that derive from
    // Revolution get segments and arc here, and their overloads leave both out.
    static void Describe(TypeBuilder<ShapeMesh>& type) {
        DescribeShape(type.template Base<Mesh>());
        if constexpr (std::derived_from<Shape, Revolution>) {
            type.Field("segments", &Revolution::segments).Field("arc", &Revolution::arc);
        }
    }

private:
    MeshData Build() const override { return Generate(static_cast<const Shape&>(*this)); }
};

using Box = ShapeMesh<BoxShape>;
using Quad = ShapeMesh<QuadShape>;
using Sphere = ShapeMesh<SphereShape>;
using Cylinder = ShapeMesh<CylinderShape>;
using Torus = ShapeMesh<TorusShape>;
using Lathe = ShapeMesh<LatheShape>;
using Extrusion = ShapeMesh<ExtrusionShape>;

void DescribeShape(TypeBuilder<Box>& type) {
    type.Named("Engine.Box").Field("size", &Box::size).Field("bevel", &Box::bevel);
}

void DescribeShape(TypeBuilder<Quad>& type) {
    type.Named("Engine.Quad").Field("size", &Quad::size);
}

void DescribeShape(TypeBuilder<Sphere>& type) {
    type.Named("Engine.Sphere").Field("radius", &Sphere::radius).Field("latitudes", &Sphere::latitudes);
}

void DescribeShape(TypeBuilder<Cylinder>& type) {
    type.Named("Engine.Cylinder")
        .Field("radius", &Cylinder::radius)
        .Field("height", &Cylinder::height)
        .Field("taper", &Cylinder::taper)
        .Field("bevel", &Cylinder::bevel);
}

void DescribeShape(TypeBuilder<Torus>& type) {
    type.Named("Engine.Torus")
        .Field("radius", &Torus::radius)
        .Field("tube", &Torus::tube)
        .Field("sides", &Torus::sides);
}

void DescribeShape(TypeBuilder<Lathe>& type) {
    type.Named("Engine.Lathe")
        .Field("profile", &Lathe::profile)
        .Field("bevel", &Lathe::bevel)
        .Field("crease", &Lathe::crease);
}

void DescribeShape(TypeBuilder<Extrusion>& type) {
    type.Named("Engine.Extrusion")
        .Field("outline", &Extrusion::outline)
        .Field("depth", &Extrusion::depth)
        .Field("bevel", &Extrusion::bevel)
        .Field("rounding", &Extrusion::rounding);
}

}  // namespace

void Mesh::Describe(TypeBuilder<Mesh>& type) {
    // Built on loading, a shape that cannot be made is reported with its file and line.
    type.AfterLoad(&Mesh::Data);
}

Mesh::Mesh(MeshData data) : _data(std::move(data)) {}

const MeshData& Mesh::Data() const {
    // If Build throws, nothing is stored and the next call tries again. A mesh made from MeshData
    // has its data from the start and does not come to Build.
    if (!_data) _data = Build();
    return *_data;
}

const Bounds& Mesh::LocalBounds() const {
    if (!_bounds) _bounds = Data().Measure();
    return *_bounds;
}

// The ShapeMesh types cannot be named outside this file, so they have to be registered here.
void RegisterMeshTypes() {
    Register<Box, Quad, Sphere, Cylinder, Torus, Lathe, Extrusion, Compound>();
}

}  // namespace Engine
