/*
 * Keeps the entry state of the running flow in step with what the entry node is connected to.
 */
#include "gameflow/entry_node.h"

#include "gameflow/game_flow.h"

namespace Dravix::GameFlow {

void EntryNode::OnCreateConnection(NodePort& /*from*/, NodePort& to) {
    // Connecting to a node that is not a state leaves the entry state as it was.
    if (auto* state = dynamic_cast<GameState*>(&to.Owner())) GameFlow::Instance()->entryState = state;
}

void EntryNode::OnRemoveConnection(NodePort& port) {
    if (port.IsOutput()) GameFlow::Instance()->entryState = nullptr;
}

}  // namespace Dravix::GameFlow
