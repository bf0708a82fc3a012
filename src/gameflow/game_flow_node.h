#pragma once

#include <string>
#include <vector>

#include "gameflow/graph/node.h"
#include "gameflow/identifiable.h"

namespace Dravix::GameFlow {

/// A state or a transition: a node with an id, one input and one output.
class GameFlowNode : public Node, public IIdentifiable {
public:
    NodePort& input = AddPort("input", NodePort::Direction::Input);
    NodePort& output = AddPort("output", NodePort::Direction::Output);

    int Id() const override { return _id; }
    void SetId(int id) override { _id = id; }

    /// The nodes of its graph that are of exactly its type, itself among them.
    std::vector<IIdentifiable*> GetIdentifiablesWithSameTypeFromGraph() const;

    std::string ToString() const;

private:
    int _id = 0;
};

}  // namespace Dravix::GameFlow
