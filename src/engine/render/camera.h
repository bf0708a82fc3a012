#pragma once

#include <array>
#include <memory>

#include "engine/render/view.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace Engine {

class Framebuffer;
class RenderTexture;

/// Looks along its object's +z. Each frame, the enabled cameras with a target texture are drawn, then the main one.
class Camera final : public Component {
public:
    /// What the camera sees at this width over height, it sees on every screen: a wider one adds to the sides, and a
    /// narrower one to the top and the bottom.
    static constexpr float kDesignAspect = 9.0f / 16;

    static void Describe(TypeBuilder<Camera>& type);

    /// The one that fills the screen: the first enabled camera with no target texture. Null when there is none.
    static Camera* Main();

    View CurrentView() const;

    /// x and y are pixels from the bottom left; z is the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;

    /// Draws into the target texture now, enabled or not. Does nothing without one, or without graphics.
    void Render();

    /// Draws into `target`, through the image effects on this object.
    void RenderInto(const Framebuffer& target);

    bool orthographic = false;
    float fieldOfView = 60;      ///< Degrees from bottom to top.
    float orthographicSize = 5;  ///< Half the height of what is seen.
    float nearClipPlane = 0.5f;
    float farClipPlane = 1000;
    Color backgroundColor{0.80f, 0.93f, 0.98f};
    LayerMask cullingMask;  ///< The layers that it sees.
    std::shared_ptr<RenderTexture> targetTexture;

private:
    Vector2 PixelSize() const;

    std::array<std::shared_ptr<RenderTexture>, 2> _effectImages;  ///< Image effects draw from one into the other.
};

}  // namespace Engine
