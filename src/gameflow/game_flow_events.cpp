/*
 * Hands out the event for state changes, and raises it through the same accessor that listeners
 * use.
 */
#include "gameflow/game_flow_events.h"

#include "engine/core/per_run.h"

namespace Dravix::GameFlow::GameFlowEvents {

StateChangedEvent& OnGameStateChanged() {
    return Engine::PerRun<StateChangedEvent>();
}

void TriggerOnGameStateChangedEvent(GameState* currentState, GameState* previousState) {
    OnGameStateChanged().Raise(currentState, previousState);
}

}  // namespace Dravix::GameFlow::GameFlowEvents
