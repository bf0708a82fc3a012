/*
 * Makes the triangles of the basic shapes, mostly by handing Sweep a profile and the stations to
 * carry it along. Box and extrusion sweep the side of a plate round an outline and close it with
 * two faces. Sphere, torus and lathe turn a profile about the y axis through Revolve, and a
 * cylinder is a lathe with a ready-made line. The quad is written out directly. Profiles run down
 * the outer side, from top to bottom, and the order decides which way the surface faces.
 */
#include "engine/geometry/shapes.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/geometry/polygon.h"
#include "engine/geometry/sweep.h"

namespace Engine {
namespace {

constexpr float kBevelTurn = 45;  // Degrees for each piece of a rounded corner; smooth shading does the rest.

/// A small bevel is a single face.
int BevelPieces(float bevel) {
    return bevel < 0.1f ? 1 : 2;
}

/// Adds the part of a circle from one latitude down to another.
void AddArc(std::vector<ProfilePoint>& profile, Vector2 center, float radius, float from, float to, int pieces) {
    // One more point than pieces, since both ends are included. The last value runs from 0 at
    // latitude -90 to 1 at latitude 90.
    for (int i = 0; i <= pieces; ++i) {
        const float latitude = Lerp(from, to, static_cast<float>(i) / pieces);
        const Vector2 normal(std::cos(glm::radians(latitude)), std::sin(glm::radians(latitude)));
        profile.push_back({center + normal * radius, normal, (latitude + 90) / 180});
    }
}

/// The side of a plate, from its top face to its bottom face, which both end at `faceEdge`.
std::vector<ProfilePoint> PlateSide(float faceEdge, float height, float bevel) {
    // The arcs are centred on `faceEdge`, so the side stands `bevel` beyond it. The bevel must not
    // exceed half the height, or the arcs would pass each other; the callers clamp it. A bevel of
    // 0 still leaves two points at each edge, one with the face's normal and one with the side's.
    std::vector<ProfilePoint> profile;
    AddArc(profile, {faceEdge, height / 2 - bevel}, bevel, 90, 0, BevelPieces(bevel));
    AddArc(profile, {faceEdge, bevel - height / 2}, bevel, 0, -90, BevelPieces(bevel));
    return profile;
}

std::vector<Station> StationsAround(const std::vector<Vector2>& outline, RimStyle style) {
    std::vector<RimPoint> rim;
    for (const Vector2& point : outline) rim.push_back({{point.x, 0, point.y}});
    return StationsAlong(rim, style);
}

MeshData Revolve(const std::vector<ProfilePoint>& profile, Revolution turn) {
    if (turn.segments < 3 || turn.segments > 256) throw std::invalid_argument("segments must be from 3 to 256");
    if (turn.arc <= 0 || turn.arc > 360) throw std::invalid_argument("arc must be above 0 and at most 360");
    // `segments` counts a whole turn, so an arc of 90 with 20 segments takes 5 pieces of 18
    // degrees.
    const int pieces = PiecesOf(turn.arc, 360.0f / turn.segments);
    std::vector<Station> stations;
    for (int i = 0; i <= pieces; ++i) {
        const float degrees = turn.arc * i / pieces;
        // The last station of a whole turn is taken back from 360 to 0 degrees, so it lies exactly
        // on the first and leaves no crack. It stays a station of its own because its u is 0 where
        // the first has 1.
        const Vector3 outwards = AngleAxis(std::fmod(degrees, 360.0f), kUp) * kForward;
        stations.push_back({{}, kUp, outwards, outwards, {1 - degrees / 360, 0}});
    }
    MeshData mesh;
    Sweep(mesh, stations, profile);
    return mesh;
}

}  // namespace

MeshData Generate(const BoxShape& box) {
    const float thinnest = std::min({box.size.x, box.size.y, box.size.z});
    if (thinnest <= 0) throw std::invalid_argument("size must be above 0");
    // Stopping at 0.49 of the thinnest side leaves the faces a little width: a side of 1 keeps at
    // least 0.02.
    const float bevel = std::clamp(box.bevel, 0.0f, thinnest * 0.49f);
    // The face is drawn in by the bevel, and the swept side adds it again: a width of 2 with a
    // bevel of 0.1 puts the corners at 0.9 and the side at 1.
    const float x = box.size.x / 2 - bevel, z = box.size.z / 2 - bevel;
    const std::vector<Vector2> face{{-x, -z}, {-x, z}, {x, z}, {x, -z}};

    MeshData mesh;
    Sweep(mesh, StationsAround(face, {.cornerPieces = BevelPieces(bevel)}), PlateSide(0, box.size.y, bevel));
    Fill(mesh, 0, face, box.size.y / 2, true);
    Fill(mesh, 0, face, -box.size.y / 2, false);
    return mesh;
}

MeshData Generate(const QuadShape& quad) {
    MeshData mesh;
    for (const Vector2& uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        mesh.vertices.push_back({Vector3((uv - 0.5f) * quad.size, 0), -kForward, uv});
    }
    // Both triangles run clockwise from the corner at uv (0, 0), so their front agrees with the
    // normals.
    mesh.submeshes = {{0, 1, 2, 0, 2, 3}};
    return mesh;
}

MeshData Generate(const SphereShape& sphere) {
    const float south = sphere.latitudes[0], north = sphere.latitudes[1];
    if (south < -90 || south >= north || north > 90) throw std::invalid_argument("latitudes must rise within ±90");
    std::vector<ProfilePoint> profile;
    // Rows are as far apart as segments: 20 segments give steps of 18 degrees and 10 rows from
    // pole to pole. The clamp prevents a division by 0 here; Revolve then refuses the bad number.
    const float step = 360.0f / std::clamp(sphere.segments, 4, 256);
    AddArc(profile, {}, sphere.radius, north, south, PiecesOf(north - south, step));
    return Revolve(profile, sphere);
}

MeshData Generate(const CylinderShape& cylinder) {
    const float top = cylinder.height / 2;
    std::vector<Vector2> profile{{0, -top}, {cylinder.radius, -top}, {cylinder.radius * cylinder.taper, top}};
    // With a taper of 0 the line has already reached the axis, and another point would repeat the
    // tip.
    if (cylinder.taper > 0) profile.emplace_back(0, top);
    return Generate(LatheShape{cylinder, profile, cylinder.bevel});
}

MeshData Generate(const TorusShape& torus) {
    if (torus.sides < 3 || torus.sides > 64) throw std::invalid_argument("sides must be from 3 to 64");
    std::vector<ProfilePoint> profile;
    // The circle starts and ends on the inner side of the tube, so its first and last points share
    // a place.
    AddArc(profile, {torus.radius, 0}, torus.tube, 180, -180, torus.sides);
    return Revolve(profile, torus);
}

MeshData Generate(const LatheShape& lathe) {
    if (lathe.profile.size() < 2) throw std::invalid_argument("a profile needs at least two points");
    // A square corner is rounded into turns of 22.5, 45 and 22.5 degrees, all below the default
    // crease of 50, so the bevel is shaded smooth.
    std::vector<Vector2> line = RoundCorners(lathe.profile, false, lathe.bevel, kBevelTurn);
    std::ranges::reverse(line);
    std::vector<ProfilePoint> profile = ShadeProfile(line, lathe.crease);
    for (ProfilePoint& point : profile) {
        // A blunt end on the axis is a dome, not a tip.
        const bool isPole = point.position.x == 0 && std::abs(point.normal.y) > 0.9f;
        // Every segment meets in this point, and normals that each leaned their own way would show
        // as a star. Above 0.9 the normal is within 26 degrees of the axis; the tip of a steep
        // cone keeps its own normals.
        if (isPole) point.normal = {0, std::copysign(1.0f, point.normal.y)};
    }
    return Revolve(profile, lathe);
}

MeshData Generate(const ExtrusionShape& extrusion) {
    if (extrusion.depth <= 0) throw std::invalid_argument("depth must be above 0");
    std::vector<Vector2> outline = extrusion.outline;
    // A repeated point makes an edge without a direction, so neighbours that coincide are merged,
    // as is a last point that closes the outline by repeating the first.
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
    if (!IsClockwise(outline)) std::ranges::reverse(outline);
    outline = RoundCorners(outline, true, extrusion.rounding, kBevelTurn);
    const auto triangles = Triangulate(outline);

    // The plate is made lying down, and stood up at the end.
    MeshData plate;
    const float bevel = std::clamp(extrusion.bevel, 0.0f, extrusion.depth / 2);
    // With the arcs centred at -bevel, the side's outermost part lies on the outline itself, and
    // the faces are drawn in instead.
    Sweep(plate, StationsAround(outline, {}), PlateSide(-bevel, extrusion.depth, bevel));
    // A crease of 180 leaves no corner to be split as a sharp one. The loop below relies on this:
    // it takes corners[i] as the station of outline[i].
    const std::vector<Station> corners = StationsAround(outline, {.crease = 180});
    for (const Vector3& side : {kUp, -kUp}) {
        const std::size_t first = plate.vertices.size();
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vector3 inset = corners[i].position - corners[i].outwards * bevel;
            plate.vertices.push_back({inset + side * (extrusion.depth / 2), side, {inset.x, inset.z}});
        }
        for (const auto [a, b, c] : triangles) {
            // The triangles run clockwise seen from above, which faces up, so the lower face swaps
            // b and c.
            plate.AddTriangle(0, first + a, first + (side == kUp ? b : c), first + (side == kUp ? c : b));
        }
    }
    MeshData mesh;
    // The turn takes z to y, so the outline's second coordinate, laid along z until now, points
    // up, and the plate's top becomes the side that faces -z.
    mesh.Append(plate, Compose({}, AngleAxis(-90, kRight), Vector3(1)));
    return mesh;
}

}  // namespace Engine
