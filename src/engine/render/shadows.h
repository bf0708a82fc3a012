#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/pass_uniforms.h"
#include "engine/render/view.h"

namespace Engine {

/// Draws the list's shadow casters into the shadow map, as a sun of that rotation sees them, and tells `pass` how to
/// read the map. `reach` is how far from the eye shadows are wanted.
void DrawShadows(const DrawList& list, const View& view, Quaternion sunRotation, float reach, PassUniforms& pass);

}  // namespace Engine
