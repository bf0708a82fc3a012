#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace Engine {
class CanvasGroup;
}  // namespace Engine

namespace Game {

namespace Helpers {

/// Shows the group and lets it take touches, or neither.
void ActivateCanvasGroupImmediate(Engine::CanvasGroup& canvasGroup, bool value);

/// The same as a fade over the whole way, during which the group takes no touches.
Engine::Routine ActivateCanvasGroupOverTime(Engine::Ref<Engine::CanvasGroup> canvasGroup, bool activate,
                                            float transitionTime);

/// Where a path that begins with "Assets/" lies in the app's own files. Any other path is an error.
std::optional<std::string> RelativePathToAbsolute(std::string_view relativePath);

}  // namespace Helpers

}  // namespace Game
