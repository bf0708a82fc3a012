#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "gameflow/game_state.h"
#include "gameflow/game_transition.h"
#include "gameflow/graph/node_graph.h"

namespace Dravix::GameFlow {

/// A transition as a graph's file writes it.
struct WrittenTransition {
    static void Describe(Engine::TypeBuilder<WrittenTransition>& type);

    std::string from;
    std::string to;
    std::vector<GameTransitionCondition> when;
};

/// The states of a flow, the transitions between them, and where it starts.
class GameFlowGraph final : public NodeGraph {
public:
    static void Describe(Engine::TypeBuilder<GameFlowGraph>& type);

    /// Throws when there is no such state.
    GameState& StateNamed(std::string_view stateName) const;

    /// The state that the entry node is connected to, or null.
    GameState* EntryState() const;

private:
    void BuildNodes();

    // The file's notation, from which the nodes are built.
    std::map<std::string, int> _stateIds;
    std::string _entry;
    std::vector<WrittenTransition> _transitions;
};

}  // namespace Dravix::GameFlow
