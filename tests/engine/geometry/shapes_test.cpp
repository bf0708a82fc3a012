/*
 * Checks generated meshes by measuring them instead of comparing vertices: areas, volumes and the
 * side that normals face come from walking a submesh's indices in threes. Solids are held to their
 * known volumes, track paths to the point where they end, and a deck to the same area and bounds
 * whichever way its outline runs. Faulty descriptions have to throw std::invalid_argument, and
 * where the message is checked it points at the mistake.
 */
#include "engine/geometry/shapes.h"

#include <array>
#include <map>
#include <numbers>

#include <gmock/gmock.h>

#include "engine/geometry/deck_shape.h"
#include "engine/geometry/track_shape.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr float kPi = std::numbers::pi_v<float>;
// A 48-sided polygon inside a circle covers about 99.7% of it, which keeps round solids within the
// 1.5% that the volume test allows.
constexpr Revolution kFine{.segments = 48};

// Three indices make a triangle, so their number has to be a multiple of three. An index beyond
// the vertices throws from at() and fails the test.
void ForEachTriangle(const MeshData& mesh, std::size_t submesh, const auto& visit) {
    const auto& indices = mesh.submeshes.at(submesh);
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        visit(mesh.vertices.at(indices[i]), mesh.vertices.at(indices[i + 1]), mesh.vertices.at(indices[i + 2]));
    }
}

// The length is the triangle's area, and the direction is its front by the winding. Corners
// (0,0,0), (0,0,1), (1,0,0) give (0, 0.5, 0): half a unit of area that faces up.
Vector3 AreaVector(const Vertex& a, const Vertex& b, const Vertex& c) {
    return glm::cross(b.position - a.position, c.position - a.position) / 2.0f;
}

float Area(const MeshData& mesh, std::size_t submesh) {
    float area = 0;
    ForEachTriangle(mesh, submesh, [&](auto&... corners) { area += glm::length(AreaVector(corners...)); });
    return area;
}

void ExpectNormalsFaceTheFront(const MeshData& mesh) {
    // Counted, so that a bad mesh gives one failure and not one for each triangle.
    int wrong = 0;
    for (std::size_t submesh = 0; submesh < mesh.submeshes.size(); ++submesh) {
        ForEachTriangle(mesh, submesh, [&](const Vertex& a, const Vertex& b, const Vertex& c) {
            const bool isUnit = std::abs(glm::length(a.normal) - 1) < 1e-3f;
            // The negated comparison also counts NaN and triangles without area as wrong. A plain
            // "<= 0" would let NaN through.
            if (!isUnit || !(glm::dot(AreaVector(a, b, c), a.normal + b.normal + c.normal) > 0)) ++wrong;
        });
    }
    EXPECT_EQ(wrong, 0);
}

TEST(Shapes, SolidsAreClosedFaceOutwardsAndHaveTheirVolume) {
    // An L: a square of 2 by 2 less one of 1 by 1 has an area of 3, so a depth of 2 gives the
    // volume of 6.
    const std::vector<Vector2> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    MeshData mirrored;
    // One negative factor in the scale turns the winding inside out. Append has to turn the
    // triangles back, or the signed volume would be -6.
    mirrored.Append(Generate(BoxShape{}), Compose({5, 0, 0}, FromEuler({10, 20, 30}), {-1, 2, 3}));
    const std::map<std::string, std::pair<MeshData, float>> solids{
        {"box", {Generate(BoxShape{{1, 2, 3}}), 6}},
        {"bevelled box", {Generate(BoxShape{{1, 2, 3}, 0.2f}), 5.75f}},
        {"mirrored box", {mirrored, 6}},
        {"sphere", {Generate(SphereShape{kFine, 1}), 4 * kPi / 3}},
        {"cylinder", {Generate(CylinderShape{kFine, 1, 2, 1, 0.05f}), 2 * kPi}},
        {"cone", {Generate(CylinderShape{kFine, 1, 3, 0}), kPi}},
        {"torus", {Generate(TorusShape{kFine, 2, 0.5f, 32}), kPi * kPi}},
        {"concave extrusion", {Generate(ExtrusionShape{ell, 2}), 6}},
        {"soft extrusion", {Generate(ExtrusionShape{ell, 2, 0.05f, 0.1f}), 5.95f}},
    };
    for (const auto& [name, solid] : solids) {
        SCOPED_TRACE(name);
        ExpectNormalsFaceTheFront(solid.first);
        float volume = 0;
        Vector3 opening;
        ForEachTriangle(solid.first, 0, [&](const Vertex& a, const Vertex& b, const Vertex& c) {
            // Each triangle and the origin span a pyramid, whose volume is positive when the
            // triangle faces away from the origin. Over a closed surface the parts outside the
            // solid cancel out, even if the origin isn't in it.
            volume += glm::dot(a.position, AreaVector(a, b, c)) / 3;
            opening += AreaVector(a, b, c);
        });
        EXPECT_NEAR(volume, solid.second, solid.second * 0.015f);
        // The area vectors of a closed surface add up to nothing, so a remainder would be the area
        // vector of a hole.
        EXPECT_LT(glm::length(opening), 1e-4f);
    }
}

TEST(Shapes, AnOutlineThatCrossesItselfIsRefused) {
    EXPECT_THAT(
        [] {
            // The first edge runs from (0,0) to (1,1) and the third from (1,0) to (0,1), so they
            // cross at (0.5, 0.5).
            Generate(ExtrusionShape{{{0, 0}, {1, 1}, {1, 0}, {0, 1}}});
        },
        ThrowsMessage<std::invalid_argument>(HasSubstr("crosses itself")));
}

TEST(TrackShape, EachStepLeadsWhereItSays) {
    const std::vector<std::pair<TrackStep, Vector3>> ends{
        {{.straight = 5, .shift = 2}, {2, 0, 7}},
        {{.ramp = 5, .rise = -2}, {0, -2, 7}},
        {{.gap = 5, .rise = 1, .shift = -3}, {-3, 1, 7}},
        {{.loop = 4}, {7.2f, 0, 2}},
        {{.corner = Turn::Right}, {4, 0, 4}},
        {{.corner = Turn::Left, .cut = 4, .width = 4}, {-4, 0, 3}},
        {{.bend = Turn::Left, .radius = 8, .bank = 20}, {-9, 0, 9}},
        {{.bend = Turn::Right, .angle = 180, .rise = 3}, {12, 3, 0}},
        {{.width = 2, .rails = Rails::Left}, {0, 0, 2}},
    };
    for (const auto& [step, end] : ends) {
        SCOPED_TRACE(testing::Message() << end.x << ' ' << end.y << ' ' << end.z);
        // With a straight of 1 on either side, the end shows the direction in which the step lets
        // go as well as its size. A right corner on a width of 6 has its middle at z = 1 + 3 = 4
        // and its way out at x = 3 + 1 = 4. After a half turn the last straight runs back, to z =
        // 1 - 1 = 0.
        const TrackShape track{.path = {{.straight = 1}, step, {.straight = 1}}};
        const TrackSection last = LayOut(track, MeshUse::Collision).back().back();
        EXPECT_LT(glm::distance((last.left.position + last.right.position) / 2.0f, end), 1e-4f);
        ExpectNormalsFaceTheFront(Generate(track, MeshUse::Drawing));
    }
}

TEST(TrackShape, ACornerIsCoveredOnceLessItsCut) {
    const TrackShape track{.path = {{.straight = 14}, {.corner = Turn::Left, .cut = 4}, {.straight = 10}}};
    // The middle line is 14 + 6 + 10 = 30 long and the track 6 wide. The cut takes a triangle with
    // two sides of 4 off the corner, which is 8. Counting the corner for both straights would give
    // too much.
    EXPECT_NEAR(Area(Generate(track, MeshUse::Collision), kSurfaceSubmesh), 6 * 30 - 8, 1e-3f);
}

TEST(TrackShape, AMistakeNamesItsStep) {
    const std::vector<std::pair<TrackStep, std::string>> mistakes{
        {{.straight = 1, .loop = 4}, "step 2 of the path: a step is of one kind"},
        {{.straight = 4, .bank = 10}, "step 2 of the path: only a bend"},
        {{.ramp = 4}, "step 2 of the path: a ramp needs a rise"},
        {{.bend = Turn::Left, .radius = 2}, "step 2 of the path: a bend's radius"},
        {{.kicker = 3}, "step 3 of the path: only a gap"},
    };
    // Steps are counted from 1, so the one under test is step 2. The kicker is in order itself:
    // what gets refused is the straight after it, step 3.
    for (const auto& [step, message] : mistakes) {
        const TrackShape track{.path = {{.straight = 1}, step, {.straight = 1}}};
        EXPECT_THAT([&] { Generate(track, MeshUse::Drawing); },
                    ThrowsMessage<std::invalid_argument>(HasSubstr(message)));
    }
    EXPECT_THROW(Generate(TrackShape{}, MeshUse::Drawing), std::invalid_argument);
}

TEST(DeckShape, TheSameEdgeIsOpenWhicheverWayTheOutlineRuns) {
    for (const float side : {1.0f, -1.0f}) {
        // A side of -1 mirrors the corners and so reverses the way round, but edge 2, counted from
        // 0, still lies at z = 6. Edge 0 keeps its rail, which reaches railWidth below z = 0,
        // while the open edge adds nothing beyond 6.
        const DeckShape deck{.outline = {{-4 * side, 0}, {4 * side, 0}, {4 * side, 6}, {-4 * side, 6}}, .open = {2}};
        const MeshData mesh = Generate(deck, MeshUse::Collision);
        EXPECT_NEAR(Area(mesh, kSurfaceSubmesh), 48, 1e-3f);
        EXPECT_NEAR(mesh.Measure().min.z, -deck.style.railWidth, 1e-4f);
        EXPECT_NEAR(mesh.Measure().max.z, 6, 1e-4f);
        ExpectNormalsFaceTheFront(Generate(deck, MeshUse::Drawing));
    }
}

}  // namespace
}  // namespace Engine
