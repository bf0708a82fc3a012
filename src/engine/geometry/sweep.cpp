/*
 * Builds meshes by standing a shaded cross-section at each station along a rim, and fills level
 * outlines. ShadeProfile turns a line into profile points and StationsAlong turns a rim into
 * stations; Sweep then joins the two into vertices and triangles. Sweep and Fill append to the
 * mesh and offset their indices by the vertices already there, so several calls can build up one
 * mesh.
 */
#include "engine/geometry/sweep.h"

#include <algorithm>
#include <cmath>

#include "engine/geometry/polygon.h"

namespace Engine {

// Where two faces are shaded as one, the longer has the greater say, so that a flat side beside a small bevel
// still looks flat. That is why the normals below are as long as their edges until they have been added.

std::vector<ProfilePoint> ShadeProfile(std::span<const Vector2> line, float crease) {
    const auto normalAfter = [line](std::size_t i) {
        return Vector2(line[i].y - line[i + 1].y, line[i + 1].x - line[i].x);
    };
    float length = 0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) length += glm::length(normalAfter(i));

    std::vector<ProfilePoint> profile;
    float covered = 0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const Vector2 normal = normalAfter(i);
        // A repeated point gives an edge without a direction, which cannot be normalized.
        if (normal == Vector2()) continue;
        const bool smooth = !profile.empty() && glm::dot(glm::normalize(profile.back().normal),
                                                         glm::normalize(normal)) > std::cos(glm::radians(crease));
        if (smooth) {
            profile.back().normal += normal;
        } else {
            // A sharp corner stores its point twice, once with each edge's normal. `v` falls from
            // 1 to 0 by length: edges of 1 and 3 give 1, 0.75 and 0.
            profile.push_back({line[i], normal, 1 - covered / length});
        }
        covered += glm::length(normal);
        profile.push_back({line[i + 1], normal, 1 - covered / length});
    }
    for (ProfilePoint& point : profile) point.normal = glm::normalize(point.normal);
    return profile;
}

std::vector<Station> StationsAlong(std::span<const RimPoint> rim, RimStyle style) {
    std::vector<Station> stations;
    const std::size_t count = rim.size();
    for (std::size_t i = 0; i < count; ++i) {
        const RimPoint& point = rim[i];
        const auto add = [&](Vector3 outwards, Vector3 normal) {
            stations.push_back({point.position, point.up, outwards, normal, point.uv});
        };
        Vector3 before = glm::cross(point.position - rim[(i + count - 1) % count].position, point.up);
        Vector3 after = glm::cross(rim[(i + 1) % count].position - point.position, point.up);
        // An open rim has nothing beyond its ends, so the edge that wraps round gives way to the
        // real one.
        if (!style.closed && i == 0) before = after;
        if (!style.closed && i == count - 1) after = before;

        const Vector3 from = Normalized(before), to = Normalized(after);
        const float turn = SignedAngle(from, to, point.up);
        // Its length is 1 / cos(turn / 2), about 1.41 at a right angle, which keeps the full
        // offset from both edges. The floor of 0.1 holds a hairpin to about 4.5.
        const Vector3 mitre = (from + to) / std::max(1 + glm::dot(from, to), 0.1f);
        if (std::abs(turn) <= style.crease) {
            add(mitre, Normalized(before + after));
        } else if (turn > 0 && style.cornerPieces > 0) {
            const int pieces = PiecesOf(turn, 90.0f / style.cornerPieces);
            // These stations share the rim point and fan out from it, so the profile's x becomes
            // the radius of a round corner.
            for (int piece = 0; piece <= pieces; ++piece) {
                const Vector3 normal = AngleAxis(turn * piece / pieces, point.up) * from;
                add(normal, normal);
            }
        } else {
            add(mitre, from);
            add(mitre, to);
        }
    }
    // Sweep joins only neighbours and does not wrap, so the first station is repeated to close the
    // ring.
    if (style.closed) stations.push_back(stations.front());
    return stations;
}

void Sweep(MeshData& mesh, std::span<const Station> stations, std::span<const ProfilePoint> profile) {
    const std::size_t first = mesh.vertices.size();
    for (const Station& station : stations) {
        for (const ProfilePoint& point : profile) {
            mesh.vertices.push_back(
                {station.position + station.outwards * point.position.x + station.up * point.position.y,
                 station.normal * point.normal.x + station.up * point.normal.y, station.uv + Vector2(0, point.v)});
        }
    }
    for (std::size_t band = 0; band + 1 < profile.size(); ++band) {
        for (std::size_t station = 0; station + 1 < stations.size(); ++station) {
            // Vertices lie station by station, so the same profile point is profile.size() further
            // on at the next one.
            const std::size_t here = first + station * profile.size() + band, next = here + profile.size();
            mesh.AddTriangle(profile[band].submesh, here, here + 1, next + 1);
            mesh.AddTriangle(profile[band].submesh, here, next + 1, next);
        }
    }
}

void Fill(MeshData& mesh, std::size_t submesh, std::span<const Vector2> outline, float height, bool facesUp) {
    const std::size_t first = mesh.vertices.size();
    for (const Vector2& point : outline) {
        mesh.vertices.push_back({{point.x, height, point.y}, facesUp ? kUp : -kUp, point});
    }
    for (const auto [a, b, c] : Triangulate(outline)) {
        // Swapping two corners reverses the winding to match the downward normal.
        mesh.AddTriangle(submesh, first + a, first + (facesUp ? b : c), first + (facesUp ? c : b));
    }
}

}  // namespace Engine
