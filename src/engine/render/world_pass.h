#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/lighting.h"
#include "engine/render/view.h"

namespace Engine {

class Framebuffer;

/// Fills `target` with the list as the view sees it: sorted, lit and shadowed. A target with depths of its own is drawn
/// into as it is; any other is drawn multisampled and resolved into.
void DrawWorld(DrawList& list, const View& view, const Lighting& lighting, const Framebuffer& target);

}  // namespace Engine
