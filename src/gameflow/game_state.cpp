/*
 * Picks the state that follows this one by asking the transitions on its output, in order of
 * connection, whether they pass.
 */
#include "gameflow/game_state.h"

#include "engine/core/log.h"
#include "gameflow/game_transition.h"

namespace Dravix::GameFlow {

GameState* GameState::GetNextState(const ParametersById& parametersById) const {
    return FollowFirst([&](const GameTransition& transition) { return transition.ShouldTrigger(parametersById); });
}

GameState* GameState::ForceNextState(int stateId) const {
    return FollowFirst([stateId](const GameTransition& transition) { return transition.ForceTrigger(stateId); });
}

GameState* GameState::FollowFirst(const std::function<bool(const GameTransition&)>& passes) const {
    for (const NodePort* port : output.Connections()) {
        // The cast is to a reference, so an output that leads to anything but a transition throws
        // std::bad_cast.
        const auto& transition = dynamic_cast<const GameTransition&>(port->Owner());
        if (!passes(transition)) continue;
        GameState* next = transition.Target();
        if (!next) Engine::Log::Warning("[GameFlow] GameTransition " + transition.name + " has no output GameState.");
        // The first transition that passes ends the search even without a target. Null therefore
        // means either that none passed or that the one that did leads nowhere.
        return next;
    }
    return nullptr;
}

}  // namespace Dravix::GameFlow
