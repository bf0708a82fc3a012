#include "engine/render/shadows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/core/per_run.h"
#include "engine/geometry/mesh.h"
#include "engine/render/gl/device.h"
#include "engine/render/material.h"

namespace Engine {
namespace {

constexpr float kFinestTexel = 0.06f;  // World units. Finer would only make the edges harder.
constexpr float kTexelGrowth = 1.25f;
constexpr float kMarginTexels = 4;  // The map's rim stays empty, as all that lies beyond it reads the rim.

/// What the shadow map shows. While it stays the same, as it does while nothing moves, the map is not drawn again.
struct ShadowMapContents {
    struct Caster {
        std::shared_ptr<const Mesh> mesh;  ///< Held, so that no other mesh can come to have its address.
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        Matrix4 matrix{};
        bool twoSided = false;

        bool operator==(const Caster&) const = default;
    };

    Matrix4 toMap{};
    std::vector<Caster> casters;

    bool operator==(const ShadowMapContents&) const = default;
};

/// Gives x and y as the place where a point's shadow meets level ground, and z as its depth below that. Most edges of a
/// level run along the world's axes; seen so, they follow the rows of the map and their shadows have no steps.
Matrix4 SunSpace(Vector3 sunDirection) {
    constexpr float kLowestSun = 0.1f;
    const Vector3 slope = sunDirection / std::max(-sunDirection.y, kLowestSun);
    return {{1, 0, 0, 0}, {slope.x, slope.z, -1, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}};
}

/// What the view sees within `reach`, in the sun's space.
Bounds SeenRegion(const View& view, float reach, const Matrix4& toSun) {
    const Vector4 farthest = view.projection * Vector4(0, 0, reach, 1);
    const Matrix4 fromClip = toSun * glm::inverse(view.ViewProjection());
    const Bounds clipSpace{{-1, -1, -1}, {1, 1, std::min(farthest.z / farthest.w, 1.0f)}};
    Bounds region = Bounds::Empty();
    for (const Vector3& corner : clipSpace.Corners()) {
        const Vector4 point = fromClip * Vector4(corner, 1);
        region.Include(Vector3(point) / point.w);
    }
    return region;
}

/// Texels come in a few sizes, and the map moves by whole texels, so that edges do not crawl as things move.
float TexelSize(const Bounds& region, float mapSide) {
    const Vector3 size = region.Size();
    const float needed = std::max(size.x, size.y) / (mapSide - 2 * kMarginTexels - 1);
    const float steps = std::ceil(std::log(std::max(needed / kFinestTexel, 1.0f)) / std::log(kTexelGrowth));
    return kFinestTexel * std::pow(kTexelGrowth, steps);
}

}  // namespace

void DrawShadows(const DrawList& list, const View& view, Quaternion sunRotation, float reach, PassUniforms& pass) {
    const Matrix4 toSun = SunSpace(sunRotation * kForward);
    const Bounds seen = SeenRegion(view, reach, toSun);

    const Material oneSided("depth");
    Material twoSided("depth");
    twoSided.cull = Cull::Off;
    DrawList casters;
    ShadowMapContents contents;
    Bounds region = Bounds::Empty();
    for (const DrawList::Draw& draw : list.Draws()) {
        if (!draw.mesh || !draw.style.castsShadow) continue;
        Bounds caster = draw.mesh->LocalBounds().Transformed(toSun * draw.style.matrix);
        caster.min = {glm::max(Vector2(caster.min), Vector2(seen.min)), caster.min.z};
        caster.max = {glm::min(Vector2(caster.max), Vector2(seen.max)), caster.max.z};
        if (caster.min.x >= caster.max.x || caster.min.y >= caster.max.y) continue;
        region.Include(caster.min);
        region.Include(caster.max);
        const bool isTwoSided = draw.style.material->cull != Cull::Back;
        casters.AddCopy(draw, isTwoSided ? twoSided : oneSided);
        contents.casters.push_back({draw.mesh, draw.firstIndex, draw.indexCount, draw.style.matrix, isTwoSided});
    }
    if (casters.Draws().empty()) return;

    auto& device = PerRun<Device>();
    const auto side = static_cast<float>(device.ShadowMap().Size().x);
    const float texel = TexelSize(region, side);
    const Vector2 low = (glm::floor(Vector2(region.min) / texel) - kMarginTexels) * texel;
    const Vector2 high = low + side * texel;
    const Matrix4 toMap = glm::ortho(low.x, high.x, low.y, high.y, region.min.z - 1, region.max.z + 1) * toSun;
    contents.toMap = toMap;
    if (ShadowMapContents& shown = PerRun<ShadowMapContents>(); contents != shown) {
        device.Draw(casters, {.viewProjection = toMap}, device.ShadowMap(), kClear);
        shown = std::move(contents);
    }

    pass.shadowMatrix = Compose(Vector3(0.5f), {}, Vector3(0.5f)) * toMap;
    pass.shadowTexel = {1 / side, texel, 0, 0};
}

}  // namespace Engine
