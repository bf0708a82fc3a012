/*
 * Pairs each showing or hiding of a menu with a hook for the derived class, which learns whether
 * the change was immediate.
 */
#include "game/ui/menu_panel.h"

#include "engine/core/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"

namespace Game::UI {

using namespace Engine;

void MenuPanel::Describe(TypeBuilder<MenuPanel>& type) {
    type.Field("transitionTime", &MenuPanel::transitionTime);
}

void MenuPanel::Initialize() {
    // A missing group is only logged, and the set-up goes on.
    if (!Owner().GetComponent<CanvasGroup>()) Log::Error("The canvas group of the menu '" + Name() + "' is missing.");
    StateId = SetStateId();
}

void MenuPanel::SetValue(bool activate) {
    Fade(activate, transitionTime);
    // Runs as soon as Fade returns, with no wait for transitionTime.
    activate ? OnActivate(false) : OnDeactivate(false);
}

void MenuPanel::SetValueImmediate(bool activate) {
    SetVisibleImmediate(activate);
    activate ? OnActivate(true) : OnDeactivate(true);
}

}  // namespace Game::UI
