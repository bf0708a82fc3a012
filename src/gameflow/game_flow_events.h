#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "gameflow/game_state.h"

namespace Dravix::GameFlow::GameFlowEvents {

/// Carries the current state, and then the previous one.
struct StateChangedEvent : Engine::Event<Engine::Ref<GameState>, Engine::Ref<GameState>> {
    using Event::Add;

    /// A method that listens already moves to the end: it is never called twice.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    Engine::ListenerId Add(Owner* owner, Method method) {
        Remove(owner, method);
        return Event::Add(owner, method);
    }
};

/// Raised for every change, but not for the state in which the flow starts.
StateChangedEvent& OnGameStateChanged();

void TriggerOnGameStateChangedEvent(GameState* currentState, GameState* previousState);

}  // namespace Dravix::GameFlow::GameFlowEvents
