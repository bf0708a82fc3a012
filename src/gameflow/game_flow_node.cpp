/*
 * Finds the nodes in a graph that share a node's exact type, and gives nodes a short text form for
 * log messages.
 */
#include "gameflow/game_flow_node.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "gameflow/graph/node_graph.h"

namespace Dravix::GameFlow {

std::vector<IIdentifiable*> GameFlowNode::GetIdentifiablesWithSameTypeFromGraph() const {
    if (!Graph()) {
        Engine::Log::Error(
            fmt::format("[GameFlowNode] GetAllSameTypeIdentifiablesFromGraph failed, {} doesn't belong to a NodeGraph!",
                        ToString()));
        return {};
    }
    std::vector<IIdentifiable*> found;
    for (GameFlowNode* node : Graph()->Nodes<GameFlowNode>()) {
        // Nodes also returns nodes of derived classes, while typeid on the dereferenced pointers
        // compares the dynamic types and drops them.
        if (typeid(*node) == typeid(*this)) found.push_back(node);
    }
    return found;
}

std::string GameFlowNode::ToString() const {
    const std::string type = Engine::DottedName(typeid(*this));
    // "A.B.GameState" gives "GameState". Without a dot, rfind returns npos, and npos + 1 wraps to
    // 0, which keeps the whole name.
    return fmt::format("[{} name={}, id={}]", type.substr(type.rfind('.') + 1), name, _id);
}

}  // namespace Dravix::GameFlow
