/*
 * Builds the rim of a slab, with rails along some edges and bare sides along others. AddSlabEdge
 * drops edges without length, splits the rest into runs that are railed or open throughout, and
 * passes each to AddRun. That sweeps the matching profile along the run and caps the ends of a
 * rail. In a profile x leads outwards from the edge and y up from the surface, and a point's
 * submesh holds for the band from it to the next point. Collision gets simpler profiles than
 * drawing.
 */
#include "engine/geometry/slab.h"

#include <algorithm>
#include <stdexcept>

#include "engine/reflect/type_builder.h"

namespace Engine {
namespace {

constexpr float kLip = 0.12f;  // How far the turf rolls over an open edge, and a rail beyond its end.

std::vector<ProfilePoint> RailProfile(const SlabStyle& style, MeshUse use) {
    const float width = style.railWidth, top = style.railHeight, bottom = -style.thickness;
    if (use == MeshUse::Collision) {
        // The top slopes away, so that no ball comes to rest on it.
        return {{{0, 0}, {-1, 0}, 0, kRailSubmesh},
                {{0, top}, {0, 1}, 0, kRailSubmesh},
                {{width, top * 0.85f}, {1, 0}, 0, kRailSubmesh},
                {{width, bottom}, {0, -1}, 0, kBaseSubmesh},
                {{0, bottom}, {0, -1}}};
    }
    // A third of the smaller size keeps the two rounded edges apart: a rail 0.3 wide and 0.5 high
    // gets 0.099 on each side and 0.102 of flat top.
    const float round = std::min(width, top) * 0.33f;
    // The rail's material reaches a fifth of the way down the outer side: with a thickness of 1
    // the base begins at -0.2.
    const float skirt = bottom * 0.2f;
    return {{{0, 0}, {-1, 0}, 0, kRailSubmesh},
            {{0, top - round}, {-1, 0}, 0, kRailSubmesh},
            {{round, top}, {0, 1}, 0, kRailSubmesh},
            {{width - round, top}, {0, 1}, 0, kRailSubmesh},
            {{width, top - round}, {1, 0}, 0, kRailSubmesh},
            {{width, skirt}, {1, 0}, 0, kBaseSubmesh},
            {{width, bottom}, {0.8f, -0.6f}, 0, kBaseSubmesh},
            {{0, bottom}, {0, -1}}};
}

std::vector<ProfilePoint> OpenProfile(const SlabStyle& style, MeshUse use) {
    const float bottom = -style.thickness;
    // Collision has no lip, so the solid surface ends at the outline itself although the drawn
    // turf reaches 0.12 further.
    if (use == MeshUse::Collision) return {{{0, 0}, {1, 0}, 0, kBaseSubmesh}, {{0, bottom}, {1, 0}}};
    const float skirt = bottom * 0.2f;
    return {{{0, 0}, {0, 1}, 0, kSurfaceSubmesh},
            {{kLip, skirt / 2}, {1, 0}, 0, kSurfaceSubmesh},
            {{kLip, skirt}, {1, 0}, 0, kBaseSubmesh},
            {{kLip, bottom}, {0.8f, -0.6f}, 0, kBaseSubmesh},
            {{0, bottom}, {0, -1}}};
}

/// Closes the first or last station of a run with a face that stands `bevel` beyond it.
void AddCap(MeshData& mesh, const Station& end, bool isLast, std::vector<ProfilePoint> profile, float bevel) {
    // The side that lay against the slab is bare now: it joins the end of the profile to its start.
    profile.back().submesh = kBaseSubmesh;
    // The repeated first point closes the loop, so the bands below go all the way round the end.
    // The profile is a copy, and the other cap starts from the unchanged one.
    profile.push_back(profile.front());
    // Profiles start at x = 0, so half the greatest x is the middle of the rail.
    const float middle = std::ranges::max(profile, {}, [](const auto& p) { return p.position.x; }).position.x / 2;

    // Three rings: the run's own end, the edge of the face, and the face's middle line.
    const Vector3 ahead = glm::cross(end.up, end.normal) * (isLast ? 1.0f : -1.0f);
    // Taken before the sweep, whose single station is the first ring. The index sums below count
    // on it adding one vertex for each profile point.
    const std::size_t first = mesh.vertices.size();
    Sweep(mesh, {&end, 1}, profile);
    // With a bevel the face's edge lies halfway to the middle: on a rail 0.3 wide, x = 0.3 moves
    // to 0.225 and then to 0.15. Without one the second ring repeats the first, and AddTriangle
    // drops the triangles between them, which have no area.
    for (const float share : {bevel > 0 ? 0.5f : 1.0f, 0.0f}) {
        for (std::size_t i = 0; i < profile.size(); ++i) {
            const Vector2 at = profile[i].position;
            // Just the points well above the surface sink: with a bevel of 0.12 a top at 0.5 comes
            // down to 0.416.
            const float height = at.y > bevel ? at.y - bevel * 0.7f : at.y;
            const Vector3 outwards = end.outwards * Lerp(middle, at.x, share);
            mesh.vertices.push_back({end.position + outwards + end.up * height + ahead * bevel, ahead, end.uv});
        }
    }
    for (std::size_t band = 0; band + 1 < profile.size(); ++band) {
        for (const std::size_t ring : {0, 1}) {
            const std::size_t inner = first + ring * profile.size() + band, outer = inner + profile.size();
            // The two ends look in opposite directions, so the rings change places at the first
            // one to turn its triangles round.
            const std::size_t here = isLast ? inner : outer, next = isLast ? outer : inner;
            mesh.AddTriangle(profile[band].submesh, here, here + 1, next + 1);
            mesh.AddTriangle(profile[band].submesh, here, next + 1, next);
        }
    }
}

// Rails turn corners in more pieces than open edges do. A closed run has no ends to cap, and an
// open edge goes without caps. For collision the cap is flat, so a rail is solid no further than
// its run.
void AddRun(MeshData& mesh, std::span<const RimPoint> rim, bool rail, bool closed, const SlabStyle& style,
            MeshUse use) {
    const bool drawn = use == MeshUse::Drawing;
    const auto stations = StationsAlong(rim, {.closed = closed, .crease = 20, .cornerPieces = rail ? 4 : 2});
    const auto profile = rail ? RailProfile(style, use) : OpenProfile(style, use);
    Sweep(mesh, stations, profile);
    if (closed || !rail) return;
    AddCap(mesh, stations.front(), false, profile, drawn ? kLip : 0);
    AddCap(mesh, stations.back(), true, profile, drawn ? kLip : 0);
}

}  // namespace

// No range is checked on loading; AddSlabEdge refuses sizes of 0 or less.
void SlabStyle::Describe(TypeBuilder<SlabStyle>& type) {
    type.Field("thickness", &SlabStyle::thickness)
        .Field("railHeight", &SlabStyle::railHeight)
        .Field("railWidth", &SlabStyle::railWidth);
}

void AddSlabEdge(MeshData& mesh, std::span<const EdgePoint> edge, const SlabStyle& style, MeshUse use) {
    if (std::min({style.thickness, style.railHeight, style.railWidth}) <= 0) {
        throw std::invalid_argument("thickness, railHeight and railWidth must be above 0");
    }
    std::vector<EdgePoint> points;
    for (std::size_t i = 0; i < edge.size(); ++i) {
        // Of two points that coincide the later one stays. Its flag belongs to the edge that leads
        // onwards, while the dropped point's edge had no length.
        const bool hasLength = glm::distance(edge[i].position, edge[(i + 1) % edge.size()].position) > 1e-3f;
        if (hasLength) points.push_back(edge[i]);
    }
    if (points.size() < 3) throw std::invalid_argument("a piece of course has no area");
    // The lists up to the base exist from here on, even if no triangle goes into some of them, so
    // the numbers of the submeshes hold for any slab.
    mesh.submeshes.resize(kBaseSubmesh + 1);

    // A run is a stretch with rails, or one without. Start where one ends.
    const auto change = std::ranges::adjacent_find(points, std::not_equal_to{}, &EdgePoint::rail);
    if (change == points.end()) {
        AddRun(mesh, std::vector<RimPoint>(points.begin(), points.end()), points[0].rail, true, style, use);
        return;
    }
    // With rails on the first two of four points, the order becomes open, open, rail, rail, and
    // the first point is repeated at the end to close the ring. The runs are then points 0 to 2
    // and 2 to 4.
    std::rotate(points.begin(), change + 1, points.end());
    points.push_back(points.front());
    for (auto start = points.begin(); start + 1 != points.end();) {
        // The search stops short of the repeated point, which ends the last run whatever its flag.
        // Neighbouring runs share the point where they meet, so no gap opens between them.
        const auto end = std::find_if(start, points.end() - 1, [&](const auto& p) { return p.rail != start->rail; });
        AddRun(mesh, std::vector<RimPoint>(start, end + 1), start->rail, false, style, use);
        start = end;
    }
}

}  // namespace Engine
