/*
 * Joins and parts ports, keeping the two ends' lists in step, and tells the owning nodes about
 * edits.
 */
#include "gameflow/graph/node.h"

#include <algorithm>
#include <stdexcept>

namespace Dravix::GameFlow {

NodePort::NodePort(Node& node, std::string name, Direction direction)
    : _node(node), _name(std::move(name)), _direction(direction) {}

Node* NodePort::FirstConnected() const {
    return _connections.empty() ? nullptr : &_connections.front()->Owner();
}

void NodePort::Connect(NodePort& input) {
    // The link is in place before the nodes are told, so that either can undo it with Disconnect.
    // Both are told even if the first did so, or if the ports were already joined.
    Restore(input);
    _node.OnCreateConnection(*this, input);
    input._node.OnCreateConnection(*this, input);
}

void NodePort::Disconnect(NodePort& other) {
    // Nothing erased means the ports were not joined: no node is told, and a repeated call has no
    // effect.
    if (std::erase(_connections, &other) == 0) return;
    std::erase(other._connections, this);
    _node.OnRemoveConnection(*this);
    other._node.OnRemoveConnection(other);
}

void NodePort::Restore(NodePort& input) {
    if (!IsOutput() || input.IsOutput()) throw std::invalid_argument("A connection leads from an output to an input");
    // A pair is linked at most once, and a repeat keeps its place in the order.
    if (std::ranges::count(_connections, &input) > 0) return;
    _connections.push_back(&input);
    input._connections.push_back(this);
}

NodePort& Node::Port(std::string_view portName) {
    const auto port = std::ranges::find(_ports, portName, &NodePort::Name);
    if (port == _ports.end()) throw std::out_of_range("Node " + name + " has no port " + std::string(portName));
    return *port;
}

NodePort& Node::AddPort(std::string portName, NodePort::Direction direction) {
    // Adding at the end of a deque leaves references to its elements valid. The input and output
    // references of GameFlowNode and the pointers between ports depend on that.
    return _ports.emplace_back(*this, std::move(portName), direction);
}

}  // namespace Dravix::GameFlow
