#pragma once

#include <span>
#include <vector>

#include "engine/geometry/mesh_data.h"

// Every generated mesh is a flat profile drawn along a row of stations: round an axis, round an outline or along
// the edge of a track.
namespace Engine {

/// A point of a cross-section, in which x leads outwards and y up. The surface faces left of the way that the
/// points run: down the outside, for a solid.
struct ProfilePoint {
    Vector2 position;
    Vector2 normal;
    float v = 0;
    std::size_t submesh = 0;  ///< Of the band from here to the next point.
};

/// A place where the profile stands. Stations run clockwise, seen from above.
struct Station {
    Vector3 position;
    Vector3 up;
    Vector3 outwards;  ///< Where the profile's x leads. Longer than 1 in a mitre.
    Vector3 normal;    ///< Where an upright face looks.
    Vector2 uv;
};

/// A point on the edge of a surface.
struct RimPoint {
    Vector3 position;
    Vector3 up = kUp;
    Vector2 uv = {};
};

struct RimStyle {
    bool closed = true;
    float crease = 50;     ///< Degrees. A corner that turns further is shaded as a sharp one.
    int cornerPieces = 0;  ///< Pieces for each quarter turn round a sharp outer corner; 0 mitres it.
};

/// Gives a line its normals, and a `v` from 0 to 1. Corners of up to `crease` degrees are shaded smoothly.
std::vector<ProfilePoint> ShadeProfile(std::span<const Vector2> line, float crease);

/// The stations along a clockwise rim, in which no point repeats the one before it.
std::vector<Station> StationsAlong(std::span<const RimPoint> rim, RimStyle style);

void Sweep(MeshData& mesh, std::span<const Station> stations, std::span<const ProfilePoint> profile);

/// Fills a level, clockwise outline with a face that looks up or down. Its uv is (x, z).
void Fill(MeshData& mesh, std::size_t submesh, std::span<const Vector2> outline, float height, bool facesUp);

}  // namespace Engine
