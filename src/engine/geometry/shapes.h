#pragma once

#include <vector>

#include "engine/geometry/mesh_data.h"

// The shapes that models are made of. Each is centred on the origin unless its points say otherwise, and
// `Generate` throws std::invalid_argument for numbers that describe none.
namespace Engine {

struct BoxShape {
    Vector3 size{1, 1, 1};
    float bevel = 0;  ///< The radius of the edges.
};

/// Faces -z, which is towards a camera that has not been turned.
struct QuadShape {
    Vector2 size{1, 1};
};

/// How a shape goes round the y axis. Its u runs from 0 to 1 round it, and its v from the bottom to the top.
struct Revolution {
    int segments = 20;  ///< Of a whole turn.
    float arc = 360;    ///< Degrees, clockwise from +z. Less than a whole turn leaves the cut open.
};

struct SphereShape : Revolution {
    float radius = 0.5f;
    Vector2 latitudes{-90, 90};  ///< Degrees; less than all gives a cap or a belt.
};

struct CylinderShape : Revolution {
    float radius = 0.5f;
    float height = 1;
    float taper = 1;  ///< The top's radius as a share of the bottom's: 0 makes a cone.
    float bevel = 0;
};

struct TorusShape : Revolution {
    float radius = 0.5f;  ///< To the middle of the tube.
    float tube = 0.1f;    ///< The tube's radius.
    int sides = 8;
};

/// A line of (radius, height) points, turned about the y axis. A rising line faces outwards and a falling one
/// inwards: a pin is listed from its foot to its head, the inside of a cup from its rim to its floor.
struct LatheShape : Revolution {
    std::vector<Vector2> profile;
    float bevel = 0;    ///< The radius of the line's corners.
    float crease = 50;  ///< Degrees. A corner that turns further is shaded as a sharp one.
};

/// An (x, y) outline, concave or not, given depth along z.
struct ExtrusionShape {
    std::vector<Vector2> outline;
    float depth = 1;
    float bevel = 0;     ///< The radius of the edges round the front and the back.
    float rounding = 0;  ///< The radius of the outline's corners.
};

MeshData Generate(const BoxShape& box);
MeshData Generate(const QuadShape& quad);
MeshData Generate(const SphereShape& sphere);
MeshData Generate(const CylinderShape& cylinder);
MeshData Generate(const TorusShape& torus);
MeshData Generate(const LatheShape& lathe);
MeshData Generate(const ExtrusionShape& extrusion);

}  // namespace Engine
