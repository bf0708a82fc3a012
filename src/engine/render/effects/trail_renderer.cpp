/*
 * Keeps timed marks along the object's way and draws them as a ribbon. OnLateUpdate adds marks in
 * front and drops old ones behind; OnDraw turns their ages into width and colour and cuts the tail
 * where the age reaches the limit.
 */
#include "engine/render/effects/trail_renderer.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/effects/ribbon.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

constexpr float kShortestPiece = 0.05f;  ///< Shorter ones have no steady direction.

}  // namespace

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type) {
    type.Base<Renderer>()
        .Field("gradient", &TrailRenderer::gradient)
        .Field("time", &TrailRenderer::time)
        .Field("width", &TrailRenderer::width)
        .Field("material", &TrailRenderer::material);
}

void TrailRenderer::OnLateUpdate() {
    const double now = Time::Scaled();
    const Vector3 position = GetTransform().Position();
    if (_marks.empty() || glm::distance(position, _marks.front().position) >= kShortestPiece) {
        _marks.push_front({position, now});
    } else {
        _marks.front().time = now;
        // At rest the front mark stays new, so the cut in OnDraw would creep towards it without
        // ever arriving. Once the next mark has expired, the rest is dropped instead.
        if (_marks.size() > 1 && now - _marks[1].time >= time) _marks.resize(1);
    }
    // One mark that is too old stays, for the tail to run out towards.
    while (_marks.size() > 1 && now - _marks[_marks.size() - 2].time >= time) _marks.pop_back();
}

void TrailRenderer::OnDraw(DrawList& list, const View& view) {
    std::vector<RibbonPoint> ribbon;
    float lastAge = 0;
    for (const Mark& mark : _marks) {
        float age = static_cast<float>(Time::Scaled() - mark.time) / time;
        Vector3 position = mark.position;
        if (age > 1) {
            if (ribbon.empty() || lastAge >= 1) break;
            // Cuts the piece where the age would be 1: between ages 0.8 and 1.3, that is 0.4 of
            // the way.
            position = Lerp(ribbon.back().position, position, (1 - lastAge) / (age - lastAge));
            age = 1;
        }
        ribbon.push_back({position, width * std::sqrt(1 - age), gradient.Evaluate(age)});
        lastAge = age;
    }
    DrawRibbon(list, view, ribbon, material.get());
}

}  // namespace Engine
