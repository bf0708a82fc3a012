#pragma once

#include <functional>

#include "engine/core/event.h"
#include "gameflow/game_flow_node.h"
#include "gameflow/game_flow_parameter.h"

namespace Dravix::GameFlow {

class GameTransition;

/// One screen of the flow. Its output leads to the transitions that leave it, of which the first that passes wins.
class GameState final : public GameFlowNode {
public:
    Engine::Event<> onEnable;
    Engine::Event<> onDisable;

    /// The state behind the first transition whose conditions hold, or null. It uses up that transition's triggers.
    GameState* GetNextState(const ParametersById& parametersById) const;

    /// The state with that id, if a transition leads to it, whatever its conditions.
    GameState* ForceNextState(int stateId) const;

    void Enable() const { onEnable.Raise(); }
    void Disable() const { onDisable.Raise(); }

private:
    GameState* FollowFirst(const std::function<bool(const GameTransition&)>& passes) const;
};

}  // namespace Dravix::GameFlow
