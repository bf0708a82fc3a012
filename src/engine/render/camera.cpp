/*
 * Draws the scenes as one camera sees them. RenderInto takes a View, lets every enabled renderer
 * on a visible layer add to a DrawList, and draws that list either straight into the target or
 * through a chain of image effects. CurrentView also serves WorldToScreenPoint, so points on the
 * screen agree with what is drawn.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/graphics.h"
#include "engine/render/image_effect.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/world_pass.h"
#include "engine/scene/scenes.h"

namespace Engine {
namespace {

DrawList CollectDraws(const View& view, LayerMask cullingMask) {
    DrawList list;
    for (Renderer* renderer : Scenes::FindAll<Renderer>()) {
        if (!renderer->Enabled() || !cullingMask.Has(renderer->Owner().layer)) continue;
        // Set before OnDraw, so that what the renderer adds carries its own order and distance.
        list.SetSortKey({renderer->sortingOrder, glm::distance(view.position, renderer->GetTransform().Position())});
        Log::Guard([&] { renderer->OnDraw(list, view); });
    }
    return list;
}

}  // namespace

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field("orthographic", &Camera::orthographic)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("targetTexture", &Camera::targetTexture);
}

Camera* Camera::Main() {
    for (Camera* camera : Scenes::FindAll<Camera>()) {
        if (camera->Enabled() && !camera->targetTexture) return camera;
    }
    return nullptr;
}

View Camera::CurrentView() const {
    const float aspect = PixelSize().x / PixelSize().y;
    // Half the height of the view, measured on the near plane for a perspective camera: 0.5 x
    // tan(30°), about 0.29, by default.
    const float designHeight =
        orthographic ? orthographicSize : nearClipPlane * std::tan(glm::radians(fieldOfView / 2));
    // Grows the height only on screens narrower than the design. At an aspect of 0.45 a half
    // height of 5 becomes 5 x 0.5625 / 0.45 = 6.25, and the half width 2.8125, just as at 9:16.
    const float top = designHeight * std::max(kDesignAspect / aspect, 1.0f);
    const float right = top * aspect;
    return {.position = GetTransform().Position(),
            .rotation = GetTransform().Rotation(),
            .projection = orthographic ? glm::ortho(-right, right, -top, top, nearClipPlane, farClipPlane)
                                       : glm::frustum(-right, right, -top, top, nearClipPlane, farClipPlane),
            .background = backgroundColor};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const View view = CurrentView();
    // The conjugate of a unit rotation is its inverse, so this turns the world offset into the
    // camera's own axes.
    const Vector3 local = glm::conjugate(view.rotation) * (world - view.position);
    const Vector4 clip = view.projection * Vector4(local, 1);
    // Dividing by w gives -1 to 1 across the view, which is moved to 0 to 1 and scaled to pixels;
    // the centre of a 1080 wide screen is 540. z is negative behind the camera.
    return {(Vector2(clip) / clip.w + 1.0f) / 2.0f * PixelSize(), local.z};
}

void Camera::Render() {
    if (targetTexture && Graphics::IsAvailable()) RenderInto(targetTexture->Target());
}

void Camera::RenderInto(const Framebuffer& target) {
    const View view = CurrentView();
    DrawList list = CollectDraws(view, cullingMask);
    std::vector<ImageEffect*> effects = Owner().GetComponents<ImageEffect>();
    // Removed before the test below, so a camera whose effects are all disabled draws directly
    // into the target.
    std::erase_if(effects, [](const ImageEffect* effect) { return !effect->Enabled(); });
    if (effects.empty()) {
        DrawWorld(list, view, Lighting::OfScenes(), target);
        return;
    }

    for (auto& image : _effectImages) {
        // The two images are kept from call to call and made anew only when the target's size
        // changes.
        if (!image || image->Size() != target.Size()) image = std::make_shared<RenderTexture>(target.Size());
    }
    DrawWorld(list, view, Lighting::OfScenes(), _effectImages[0]->Target());
    for (ImageEffect* effect : effects) {
        Log::Guard([&] {
            effect->OnRenderImage(*_effectImages[0], *_effectImages[1]);
            // After the swap the newest image is again the first, which the next effect and the
            // final Blit read. An effect that throws skips the swap and leaves the last finished
            // image there.
            std::swap(_effectImages[0], _effectImages[1]);
        });
    }
    Graphics::Blit(*_effectImages[0], target);
}

// Returns floats, so that the aspect in CurrentView is not cut to a whole number.
Vector2 Camera::PixelSize() const {
    return targetTexture ? targetTexture->Size() : App::ScreenSize();
}

}  // namespace Engine
