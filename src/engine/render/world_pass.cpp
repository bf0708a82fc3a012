/*
 * Draws one view of the world: it gathers the pass's uniforms, lets the shadow step add its own,
 * sorts the list and draws it, directly or by way of a multisampled buffer.
 */
#include "engine/render/world_pass.h"

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/render/gl/device.h"
#include "engine/render/shadows.h"

namespace Engine {

void DrawWorld(DrawList& list, const View& view, const Lighting& lighting, const Framebuffer& target) {
    PassUniforms pass{.viewProjection = view.ViewProjection(),
                      .eye = {view.position, 1},
                      .toSun = {lighting.sunRotation * -kForward, 0},
                      .sunColor = lighting.sunColor,
                      .skyColor = lighting.ambient.sky,
                      .equatorColor = lighting.ambient.equator,
                      .groundColor = lighting.ambient.ground,
                      .time = static_cast<float>(Time::Scaled())};
    // Must come before the draws below, as it fills in the shadow fields of `pass`.
    if (lighting.shadowDistance > 0) DrawShadows(list, view, lighting.sunRotation, lighting.shadowDistance, pass);

    // Reorders the caller's own list.
    list.SortByQueue();
    auto& device = PerRun<Device>();
    if (target.HasDepths()) {
        device.Draw(list, pass, target, view.background);
        return;
    }
    const Framebuffer& samples = device.SamplesFor(target);
    device.Draw(list, pass, samples, view.background);
    samples.ResolveInto(target);
}

}  // namespace Engine
