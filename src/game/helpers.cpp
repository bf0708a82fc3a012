/*
 * Switches or fades canvas groups, and maps asset paths onto the content folder. A fade ends with
 * the immediate switch, so both leave a group in the same state.
 */
#include "game/helpers.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"

namespace Game {

using namespace Engine;

void Helpers::ActivateCanvasGroupImmediate(CanvasGroup& canvasGroup, bool value) {
    canvasGroup.interactable = canvasGroup.blocksRaycasts = value;
    canvasGroup.alpha = value ? 1 : 0;
}

Routine Helpers::ActivateCanvasGroupOverTime(Ref<CanvasGroup> canvasGroup, bool activate, float transitionTime) {
    canvasGroup->interactable = canvasGroup->blocksRaycasts = false;
    // With a time of zero the loop is skipped, so nothing is divided by zero and the switch is
    // immediate.
    for (float elapsed = 0; elapsed < transitionTime; elapsed += Time::Delta()) {
        const float progress = elapsed / transitionTime;
        canvasGroup->alpha = activate ? progress : 1 - progress;
        co_await NextFrame();
    }
    // The loop ends before progress is set to 1, so this sets the final alpha, and gives touches
    // back to a shown group.
    ActivateCanvasGroupImmediate(*canvasGroup, activate);
}

// "Assets/Levels/a.txt" keeps "/Levels/a.txt", which is appended to the folder.
std::optional<std::string> Helpers::RelativePathToAbsolute(std::string_view relativePath) {
    if (!relativePath.starts_with("Assets/")) {
        Log::Error("Path should start from 'Assets/'");
        return std::nullopt;
    }
    // The last mount is the content that came with the app; those before it are laid over it.
    return Runtime::Settings().content.back().folder.string().append(relativePath.substr(relativePath.find('/')));
}

}  // namespace Game
