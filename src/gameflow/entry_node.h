#pragma once

#include "gameflow/graph/node.h"

namespace Dravix::GameFlow {

/// Points at the state in which the flow starts. Editing its connection changes the live flow's entry state.
class EntryNode final : public Node {
public:
    NodePort& output = AddPort("output", NodePort::Direction::Output);

    Node* GetValue(const NodePort& /*port*/) const override { return nullptr; }

private:
    void OnCreateConnection(NodePort& from, NodePort& to) override;
    void OnRemoveConnection(NodePort& port) override;
};

}  // namespace Dravix::GameFlow
