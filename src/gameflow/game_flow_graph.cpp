/*
 * Builds connected nodes from the names a graph file uses, once the file is loaded, and finds
 * states by name. States are made first, because the entry node and the transitions look them up.
 * A transition is a node of its own, placed between two states.
 */
#include "gameflow/game_flow_graph.h"

#include <stdexcept>

#include "engine/reflect/type_builder.h"
#include "gameflow/entry_node.h"

namespace Dravix::GameFlow {

void WrittenTransition::Describe(Engine::TypeBuilder<WrittenTransition>& type) {
    type.Field("from", &WrittenTransition::from)
        .Field("to", &WrittenTransition::to)
        .Field("when", &WrittenTransition::when);
}

void GameFlowGraph::Describe(Engine::TypeBuilder<GameFlowGraph>& type) {
    type.Field("states", &GameFlowGraph::_stateIds)
        .Field("entry", &GameFlowGraph::_entry)
        .Field("transitions", &GameFlowGraph::_transitions)
        .AfterLoad(&GameFlowGraph::BuildNodes);
}

GameState& GameFlowGraph::StateNamed(std::string_view stateName) const {
    for (GameState* state : Nodes<GameState>()) {
        if (state->name == stateName) return *state;
    }
    throw std::out_of_range("the graph has no state '" + std::string(stateName) + "'");
}

GameState* GameFlowGraph::EntryState() const {
    const std::vector<EntryNode*> entries = Nodes<EntryNode>();
    // Only the first entry node counts. The result is also null if its output is unconnected or
    // leads to something other than a state.
    return entries.empty() ? nullptr : dynamic_cast<GameState*>(entries.front()->output.FirstConnected());
}

void GameFlowGraph::BuildNodes() {
    for (const auto& [stateName, id] : _stateIds) AddNode<GameState>(stateName).SetId(id);

    auto& entry = AddNode<EntryNode>("Entry");
    // Without an entry name the node stays unconnected, and EntryState returns null.
    if (!_entry.empty()) entry.output.Restore(StateNamed(_entry).input);

    // Transition ids count up from the type's initial id in file order: the third gets that id
    // plus 2. Inserting one earlier in the file shifts all that follow.
    int nextId = IdentifiableUtility::IdentifiableTypeInitialIds().at(typeid(GameTransition));
    for (const WrittenTransition& written : _transitions) {
        auto& transition = AddNode<GameTransition>(written.from + " -> " + written.to);
        transition.SetId(nextId++);
        transition.conditions = written.when;
        // The path runs from one state's output through the transition to the other state's input.
        // An unknown name on either side throws.
        StateNamed(written.from).output.Restore(transition.input);
        transition.output.Restore(StateNamed(written.to).input);
    }
}

}  // namespace Dravix::GameFlow
