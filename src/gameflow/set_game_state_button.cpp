/*
 * Finds the button on its object and makes a click set the flow's state.
 */
#include "gameflow/set_game_state_button.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "gameflow/game_flow.h"

namespace Dravix::GameFlow::UI {

void SetGameStateButton::Describe(Engine::TypeBuilder<SetGameStateButton>& type) {
    type.Field("gameStateId", &SetGameStateButton::gameStateId);
}

void SetGameStateButton::OnWake() {
    // This has to happen before OnEnable, which dereferences the pointer.
    _button = &Owner().RequireComponent<Engine::Button>();
}

void SetGameStateButton::OnEnable() {
    // The lambda holds this rather than a copy of the id, so a click uses the value the field has
    // at that moment.
    Listen(_button->onClick, [this] { GameFlow::Instance()->SetState(gameStateId); });
}

}  // namespace Dravix::GameFlow::UI
