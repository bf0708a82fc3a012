#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace Engine {

/// A component that can be seen. While it is enabled and its object is active, it is asked for its draws, but only in
/// frames that are drawn: so these calls must change nothing that the game can notice.
class Renderer : public Component {
public:
    static void Describe(TypeBuilder<Renderer>& type);

    /// What a camera that sees this object's layer should draw in the world.
    virtual void OnDraw(DrawList& /*list*/, const View& /*view*/) {}

    /// What to draw over the camera's picture, in pixels from the bottom left, in the order given. There is no depth
    /// and no multisampling there, and render queues do not count.
    virtual void OnDrawOverlay(DrawList& /*list*/) {}

    int sortingOrder = 0;  ///< In the overlay, and within a render queue, higher is drawn later.
};

}  // namespace Engine
