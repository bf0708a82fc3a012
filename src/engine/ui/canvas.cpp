/*
 * Lists the canvases in drawing order, fits those in screen space to the screen, and walks the
 * components below each one for painting or for finding touches. Both uses share one walk, which
 * gathers a `UiState` from the topmost reach of the parents down to each component. The list of
 * enabled canvases is kept until the version of the hierarchy changes.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

const Vector2 kDesignSize{1080, 1920};
constexpr float kLeastVisibleAlpha = 1.0f / 255;

/// Spares a moving finger the search of the scenes.
struct KnownCanvases {
    std::vector<Canvas*> inHierarchyOrder;  ///< The enabled ones.
    std::uint64_t hierarchyVersion = 0;     ///< When the list was made: it holds for no other.
};

// `state` is a copy, so what one child enters does not reach its siblings. An object that is
// invisible, or blocks no raycasts, ends the walk for everything below it.
void WalkFrom(const SceneObject& object, UiState state, Canvas::Seek seek, const Canvas::Visitor& visit) {
    state.Enter(object);
    if (seek == Canvas::Seek::Visible ? state.tint.a < kLeastVisibleAlpha : !state.blocksRaycasts) return;
    for (UiComponent* component : object.GetComponents<UiComponent>()) {
        if (component->Enabled()) visit(*component, state);
    }
    for (const SceneObject* child : object.Children()) {
        // A canvas further down is left out, as `All` lists it and it is walked by itself.
        if (child->IsActive() && !child->GetComponent<Canvas>()) WalkFrom(*child, state, seek, visit);
    }
}

}  // namespace

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Base<Renderer>().Field("space", &Canvas::space).Field("depthTest", &Canvas::depthTest);
}

float Canvas::ScreenScale() {
    // The smaller ratio keeps the whole design size on the screen: 1080 by 2400 pixels give 1 and
    // 1.25, so the scale is 1.
    const Vector2 ratio = Vector2(App::ScreenSize()) / kDesignSize;
    return std::min(ratio.x, ratio.y);
}

std::vector<Canvas*> Canvas::All() {
    auto& known = PerRun<KnownCanvases>();
    const std::uint64_t version = PerRun<World>().HierarchyVersion();
    if (known.hierarchyVersion != version) {
        known = {Scenes::FindAll<Canvas>(), version};
        std::erase_if(known.inHierarchyOrder, [](const Canvas* canvas) { return !canvas->IsActiveAndEnabled(); });
    }
    std::vector<Canvas*> canvases = known.inHierarchyOrder;
    // Sorted on a copy at each call, so a new `sortingOrder` counts at once. Equal orders stay in
    // hierarchy order.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

void Canvas::FitAllToScreen() {
    for (Canvas* canvas : All()) canvas->FitToScreen();
}

void Canvas::Walk(Seek seek, const Visitor& visit) const {
    UiState state;
    for (const SceneObject* above = Owner().Parent(); above; above = above->Parent()) state.Enter(*above);
    WalkFrom(Owner(), state, seek, visit);
}

void Canvas::OnDraw(DrawList& list, const View& /*view*/) {
    if (space == CanvasSpace::World) Paint(list);
}

void Canvas::OnDrawOverlay(DrawList& list) {
    if (space == CanvasSpace::Screen) Paint(list);
}

void Canvas::FitToScreen() {
    RectTransform& rect = RectTransform::Of(Owner());
    if (space != CanvasSpace::Screen) return;
    const Vector2 pixels = App::ScreenSize();
    const float inherited = Owner().Parent() ? Owner().Parent()->GetTransform().Scale().x : 1;
    rect.SetSize(pixels / ScreenScale());
    GetTransform().SetPosition({pixels * rect.Pivot(), 0});
    // The parent's scale is divided out: a screen scale of 1.5 under a parent of 2 gives a local
    // scale of 0.75.
    GetTransform().SetLocalScale(Vector3(ScreenScale() / inherited));
}

void Canvas::Paint(DrawList& list) {
    // Made at the first paint, from the values of `space` and `depthTest` at that time, and used
    // again by later paints.
    if (!_materials) _materials.emplace(space == CanvasSpace::World && depthTest);
    const std::optional<Rect> screen =
        space == CanvasSpace::Screen ? std::optional<Rect>({{0, 0}, App::ScreenSize()}) : std::nullopt;
    Walk(Seek::Visible, [&](const UiComponent& component, const UiState& state) {
        Painter painter(list, *_materials, state, component.GetTransform().LocalToWorld(), screen);
        component.Paint(painter);
    });
}

}  // namespace Engine
