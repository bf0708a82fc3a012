#pragma once

#include "engine/ui/rect_transform.h"

namespace Engine {
class Camera;
}

namespace Dravix::Shell {

/// Short forms for UI rectangles. Those about being seen are for screen canvases, so no camera changes them.
namespace ShellRectTrasformExtensions {

/// The corners that lie on the screen: none for a rectangle that is missing.
int CountCornersVisibleFrom(const Engine::Ref<Engine::RectTransform>& rect, const Engine::Camera* camera = nullptr);
bool IsFullyVisibleFrom(const Engine::Ref<Engine::RectTransform>& rect, const Engine::Camera* camera);
bool IsVisibleFrom(const Engine::Ref<Engine::RectTransform>& rect, const Engine::Camera* camera);
bool IsFullyVisible(const Engine::Ref<Engine::RectTransform>& rect);
bool IsVisible(const Engine::Ref<Engine::RectTransform>& rect);

/// Each puts one edge that far inside its anchor.
void SetLeft(Engine::RectTransform& rect, float left);
void SetRight(Engine::RectTransform& rect, float right);
void SetTop(Engine::RectTransform& rect, float top);
void SetBottom(Engine::RectTransform& rect, float bottom);

}  // namespace ShellRectTrasformExtensions

namespace EventSystemExtensions {

/// Whether there is a button under the pointer, covered or not.
bool IsTouchOverUIObject();

}  // namespace EventSystemExtensions
}  // namespace Dravix::Shell
