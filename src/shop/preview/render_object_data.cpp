/*
 * Switches one previewed object on and off as UI displays come and go. Adding a display switches
 * it on; removing the last one leads, a frame later, to a check that switches it off and may
 * destroy it. Each switch is reported to the controller, whose single camera is shared by the
 * renderers and has to let go of a texture that is being released.
 */
#include "shop/preview/render_object_data.h"

#include <algorithm>

#include "engine/render/render_texture.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "shell/core/runtime/sequence.h"
#include "shell/core/scene/component_extensions.h"
#include "shell/core/scene/scene_object_extensions.h"
#include "shell/core/ui/ui_extensions.h"
#include "shell/core/utilities/value_extension.h"
#include "shop/preview/renderer_3d_controller.h"

namespace Dravix::Shop {

using namespace Engine;

RenderObjectData::RenderObjectData(std::string rendererId, Renderer3DController& controller)
    : id(std::move(rendererId)), rendererController(&controller) {}

bool RenderObjectData::IsReadyToRender(bool checkIfVisibleOnScreen) const {
    if (!enabled || !renderTexture || !rootObject() || !rootObject()->IsActiveInHierarchy()) return false;
    return !checkIfVisibleOnScreen ||
           std::any_of(rectTransforms.begin(), rectTransforms.end(), Shell::ShellRectTrasformExtensions::IsVisible);
}

void RenderObjectData::Enable(bool enable) {
    // Set before the controller is told, since `OnRendererStatusUpdate` reads this flag to decide
    // whether the camera stays active.
    enabled = enable;
    Shell::SceneObjectExtensions::SetActiveIfNeeded(rootObject(), enable);
    if (!enable) {
        ReleaseRenderTexture();
        rectTransforms.clear();
    }
    if (rendererController) rendererController->OnRendererStatusUpdate();
}

void RenderObjectData::CreateRenderTextureIfNeeded(Vector2 size) {
    const auto old = renderTexture;
    // Areas are compared, not sides: with a 256 by 256 texture, a request for 300 by 100 is 30000
    // pixels against 65536 and keeps the old one.
    if (old && size.x * size.y <= static_cast<float>(old->Size().x * old->Size().y)) return;

    const int side = Shell::ValueExtension::GetClosestPowerOf2(static_cast<int>(std::max(size.x, size.y)));
    renderTexture = std::make_shared<RenderTexture>(Vector2Int(side));
    renderTexture->name = id;
    if (!old) return;
    // Images refer to the texture itself, so those showing the old one are moved to the new one.
    // An image that has since been given another picture is left alone.
    for (const auto& rect : rectTransforms) {
        auto* image = rect ? rect->Owner().GetComponent<RawImage>() : nullptr;
        if (image && image->texture == old) image->texture = renderTexture;
    }
    ReleaseRenderTexture(old);
}

void RenderObjectData::ReleaseRenderTexture(std::shared_ptr<RenderTexture> texture) {
    if (!texture) texture = std::exchange(renderTexture, nullptr);
    if (rendererController) rendererController->StopDrawingInto(texture);
}

void RenderObjectData::AddRenderDisplay(const Ref<RectTransform>& rect) {
    if (!rect) return;
    Enable(true);
    if (std::find(rectTransforms.begin(), rectTransforms.end(), rect) == rectTransforms.end()) {
        rectTransforms.push_back(rect);
    }
}

void RenderObjectData::RemoveRenderDisplay(const Ref<RectTransform>& rect) {
    if (!rect || std::erase(rectTransforms, rect) == 0) return;
    // The closure shares ownership of the renderer, which therefore lives until the check runs
    // even if the controller forgets it within that frame.
    const auto check = [self = shared_from_this()] { self->RemoveRenderDisplayAction(); };
    Shell::Sequence::Create().AddFrameDelay(1).AddAction(check).Run();
}

void RenderObjectData::RemoveRenderDisplayAction() {
    if (!rectTransforms.empty() || !rendererController) return;
    const auto renderers = rendererController->GetAllRenderers();  // Also keeps this one alive to the end.
    for (const auto& other : renderers) {
        // Several renderers can stand for one object. This one is in the list too, but it has no
        // displays at this point, so it never counts itself.
        if (other->rootObject() == rootObject() && !other->rectTransforms.empty()) return;
    }
    Disable();
    // With the flag off, the renderer stays registered and a later `AddRenderDisplay` switches it
    // on again.
    if (!rendererController->DestroyNonrenderedObjects) return;
    Shell::ComponentExtensions::ForceDestroy(rootObject());
    // Another renderer may have taken the id meanwhile.
    if (rendererController->GetRenderer(id).get() == this) rendererController->RemoveRenderer(id);
}

}  // namespace Dravix::Shop
