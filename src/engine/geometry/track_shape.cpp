/*
 * Builds the mesh of a lane from the runs that LayOut returns. For each run, Generate adds the
 * playing surface, the underside and then the edge with its sides and rails, all into one mesh.
 * Triangles find their corners by counting back from the newest row, so the rows of a surface must
 * be added one after another.
 */
#include "engine/geometry/track_shape.h"

namespace Engine {
namespace {

/// Adds the points at which a section divides into `strips`, `depth` below the surface.
void AddRow(MeshData& mesh, const TrackSection& section, int strips, float depth) {
    const Vector3 up = section.left.up;
    for (int i = 0; i <= strips; ++i) {
        const float share = static_cast<float>(i) / strips;
        mesh.vertices.push_back({glm::mix(section.left.position, section.right.position, share) - up * depth,
                                 depth > 0 ? -up : up, Lerp(section.left.uv, section.right.uv, share)});
    }
}

void AddSurface(MeshData& mesh, const TrackRun& run) {
    AddRow(mesh, run[0], run[0].strips, 0);
    for (std::size_t i = 1; i < run.size(); ++i) {
        const int nearStrips = run[i - 1].strips, farStrips = run[i].strips;
        const std::size_t far = mesh.vertices.size(), near = far - nearStrips - 1;
        AddRow(mesh, run[i], farStrips, 0);
        // Zips the two rows together, always going on along the one that lags behind.
        for (int n = 0, f = 0; n < nearStrips || f < farStrips;) {
            // Compares how far the next point lies along each row, in whole numbers. From 1 strip
            // to 3, it takes three steps along the far row and then one along the near, and it
            // cannot run past either end.
            const bool alongFar = (f + 1) * nearStrips <= (n + 1) * farStrips;
            mesh.AddTriangle(kSurfaceSubmesh, near + n, far + f, alongFar ? far + f + 1 : near + n + 1);
            ++(alongFar ? f : n);
        }
    }
}

void AddUnderside(MeshData& mesh, const TrackRun& run, float thickness) {
    AddRow(mesh, run[0], 1, thickness);
    for (std::size_t i = 1; i < run.size(); ++i) {
        const std::size_t far = mesh.vertices.size(), near = far - 2;
        AddRow(mesh, run[i], 1, thickness);
        mesh.AddTriangle(kBaseSubmesh, near, far + 1, far);
        mesh.AddTriangle(kBaseSubmesh, near, near + 1, far + 1);
    }
}

/// Up the left side and back down the right.
std::vector<EdgePoint> EdgeOf(const TrackRun& run, bool startRail, bool endRail) {
    const auto hasRail = [&run](std::size_t i, Rails side) {
        return run[i].rails == side || run[i].rails == Rails::Both;
    };
    std::vector<EdgePoint> edge;
    for (std::size_t i = 0; i < run.size(); ++i) {
        // A section's rails belong to the stretch that ends at it, so the way out reads the next
        // section and the way back reads its own. The last point of each side holds the rail
        // across that end.
        edge.push_back({run[i].left, i + 1 < run.size() ? hasRail(i + 1, Rails::Left) : endRail});
    }
    for (std::size_t i = run.size(); i-- > 0;) {
        edge.push_back({run[i].right, i > 0 ? hasRail(i, Rails::Right) : startRail});
    }
    return edge;
}

}  // namespace

MeshData Generate(const TrackShape& track, MeshUse use) {
    const std::vector<TrackRun> runs = LayOut(track, use);
    // LayOut throws for an empty path or a run of fewer than two sections, so these reads find
    // something.
    const bool startRail = track.startRail.value_or(runs.front()[1].rails == Rails::Both);
    const bool endRail = track.endRail.value_or(runs.back().back().rails == Rails::Both && !track.path.back().kicker);

    MeshData mesh;
    for (const TrackRun& run : runs) {
        AddSurface(mesh, run);
        AddUnderside(mesh, run, track.style.thickness);
        // Only the two outer ends can be closed; the ends at a gap get no rail across them.
        const auto edge = EdgeOf(run, startRail && &run == &runs.front(), endRail && &run == &runs.back());
        AddSlabEdge(mesh, edge, track.style, use);
    }
    return mesh;
}

}  // namespace Engine
