/*
 * Answers what a finger would hit and which texts can be seen, by walking the canvases from the
 * bottom to the top. HitTest collects the objects under a point, and TopHit takes the first of
 * them. PressableButtons puts that same test to the middle of each button it meets, so it agrees
 * with what a real touch would reach.
 */
#include "engine/ui/hit_test.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Engine::Ui {
namespace {

Rect Screen() {
    return {{}, App::ScreenSize()};
}

// Rectangles that merely share an edge do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool IsScaledToNothing(const Component& component) {
    const Vector3 scale = component.GetTransform().Scale();
    return scale.x == 0 || scale.y == 0;
}

// Tests in the component's own space, so that rotation and scale count. A scale of zero has no
// inverse, so the point found for it means nothing and the second check rejects it.
bool Covers(const UiComponent& component, Vector2 point) {
    const Vector2 local = component.GetTransform().InverseTransformPoint({point, 0});
    return component.GetRectTransform().LocalRect().Contains(local) && !IsScaledToNothing(component);
}

void WalkTouchable(const Canvas::Visitor& visit) {
    for (const Canvas* canvas : Canvas::All()) {
        if (canvas->space == CanvasSpace::Screen) canvas->Walk(Canvas::Seek::Touchable, visit);
    }
}

}  // namespace

std::vector<SceneObject*> HitTest(Vector2 point) {
    std::vector<SceneObject*> hits;
    if (!Screen().Contains(point)) return hits;
    WalkTouchable([&](const UiComponent& component, const UiState& state) {
        if (!component.IsRaycastTarget() || (state.clip && !state.clip->Contains(point))) return;
        if (Covers(component, point)) hits.push_back(&component.Owner());
    });
    // An object with several components that stop a finger is pushed once for each. This drops
    // only neighbours, so it relies on the walk visiting an object's components in a row.
    hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
    std::reverse(hits.begin(), hits.end());
    return hits;
}

SceneObject* TopHit(Vector2 point) {
    const std::vector<SceneObject*> hits = HitTest(point);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<PressableButton> PressableButtons() {
    std::vector<PressableButton> buttons;
    WalkTouchable([&](UiComponent& component, const UiState&) {
        auto* button = dynamic_cast<Button*>(&component);
        if (!button) return;
        const Vector2 middle = button->GetRectTransform().WorldBounds().Center();
        const SceneObject* hit = TopHit(middle);
        // What is hit may be another object, such as a label on the button, so the button that
        // answers for it is compared. A button covered at its middle drops out.
        if (hit && Button::Answering(*hit) == button) buttons.push_back({button, middle});
    });
    return buttons;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Canvas* canvas : Canvas::All()) {
        canvas->Walk(Canvas::Seek::Visible, [&](const UiComponent& component, const UiState& state) {
            const auto* text = dynamic_cast<const Text*>(&component);
            if (!text || text->GetText().empty() || text->ShownColor().a <= 0 || IsScaledToNothing(*text)) return;
            const Rect bounds = text->GetRectTransform().WorldBounds();
            const bool inSight = Overlap(bounds, Screen()) && Overlap(bounds, state.clip.value_or(Screen()));
            // The bounds of a world canvas are not pixels, so comparing them with the screen says
            // nothing, and its texts count wherever they are.
            if (inSight || canvas->space == CanvasSpace::World) texts.push_back(text->GetText());
        });
    }
    return texts;
}

}  // namespace Engine::Ui
