/*
 * Answers questions about visibility from one count of the corners that lie on the screen, and
 * moves single edges of a rectangle through its two offsets. A separate test looks for a button
 * among the objects under the pointer.
 */
#include "shell/core/ui/ui_extensions.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/input/touch.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"
#include "shell/core/scene/scene_object_extensions.h"

namespace Dravix::Shell {

using Engine::RectTransform;
using Engine::Ref;

int ShellRectTrasformExtensions::CountCornersVisibleFrom(const Ref<RectTransform>& rect,
                                                         const Engine::Camera* /*camera*/) {
    if (!rect) return 0;
    const Engine::Rect screen{{}, Engine::App::ScreenSize()};
    int count = 0;
    // The world corners are taken as screen points without any projection, which is why the camera
    // goes unused.
    for (const Engine::Vector3& corner : rect->WorldCorners()) count += screen.Contains(corner);
    return count;
}

bool ShellRectTrasformExtensions::IsFullyVisibleFrom(const Ref<RectTransform>& rect, const Engine::Camera* camera) {
    // A missing rectangle counts no corners, so it is neither fully nor partly visible.
    return CountCornersVisibleFrom(rect, camera) == 4;
}

bool ShellRectTrasformExtensions::IsVisibleFrom(const Ref<RectTransform>& rect, const Engine::Camera* camera) {
    return CountCornersVisibleFrom(rect, camera) > 0;
}

bool ShellRectTrasformExtensions::IsFullyVisible(const Ref<RectTransform>& rect) {
    return IsFullyVisibleFrom(rect, nullptr);
}

bool ShellRectTrasformExtensions::IsVisible(const Ref<RectTransform>& rect) {
    return IsVisibleFrom(rect, nullptr);
}

void ShellRectTrasformExtensions::SetLeft(RectTransform& rect, float left) {
    // One offset holds both the left and the bottom edge, so the other half is read back and kept.
    rect.SetOffsetMin({left, rect.OffsetMin().y});
}

void ShellRectTrasformExtensions::SetRight(RectTransform& rect, float right) {
    // This offset grows outwards, so an inset is negative: 20 becomes an x of -20.
    rect.SetOffsetMax({-right, rect.OffsetMax().y});
}

void ShellRectTrasformExtensions::SetTop(RectTransform& rect, float top) {
    rect.SetOffsetMax({rect.OffsetMax().x, -top});
}

void ShellRectTrasformExtensions::SetBottom(RectTransform& rect, float bottom) {
    rect.SetOffsetMin({rect.OffsetMin().x, bottom});
}

bool EventSystemExtensions::IsTouchOverUIObject() {
    const std::vector<Engine::SceneObject*> hits = Engine::Ui::HitTest(Engine::Touch::PointerPosition());
    // The whole list is searched, not just its first entry, so a label lying over a button does
    // not hide it.
    return std::any_of(hits.begin(), hits.end(), [](const Engine::SceneObject* hit) {
        return SceneObjectUtils::HasComponent<Engine::Button>(*hit);
    });
}

}  // namespace Dravix::Shell
