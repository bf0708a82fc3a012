/*
 * Registers the module's types with the engine in one call; another type that content should name
 * belongs in the same list.
 */
#include "gameflow/register_types.h"

#include "engine/reflect/type_builder.h"
#include "gameflow/game_flow.h"
#include "gameflow/game_flow_graph.h"
#include "gameflow/set_game_state_button.h"

namespace Dravix::GameFlow {

void RegisterTypes() {
    Engine::Register<GameFlow, GameFlowGraph, UI::SetGameStateButton>();
}

}  // namespace Dravix::GameFlow
