#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace Dravix::GameFlow {

class Node;
class NodeGraph;

/// A named socket of a node. It keeps its connections in the order in which they were made.
class NodePort {
public:
    enum class Direction { Input, Output };

    NodePort(Node& node, std::string name, Direction direction);

    Node& Owner() const { return _node; }
    const std::string& Name() const { return _name; }
    bool IsOutput() const { return _direction == Direction::Output; }
    const std::vector<NodePort*>& Connections() const { return _connections; }

    /// The node at the other end of the first connection, or null.
    Node* FirstConnected() const;

    /// Edits the graph: joins this output to an input, and tells both nodes. Throws for any other pair.
    void Connect(NodePort& input);
    void Disconnect(NodePort& other);

    /// Puts back a stored connection, which is no edit: neither node is told.
    void Restore(NodePort& input);

private:
    Node& _node;
    std::string _name;
    Direction _direction;
    std::vector<NodePort*> _connections;
};

/// One node of a `NodeGraph`.
class Node : public Engine::Object {
public:
    std::string name;

    /// Null until a graph has taken it.
    NodeGraph* Graph() const { return _graph; }

    /// Throws when the node has no such port.
    NodePort& Port(std::string_view portName);

    /// What the port stands for. By default, the node at its other end.
    virtual Node* GetValue(const NodePort& port) const { return port.FirstConnected(); }

protected:
    NodePort& AddPort(std::string portName, NodePort::Direction direction);

private:
    friend class NodeGraph;
    friend class NodePort;

    virtual void OnCreateConnection(NodePort& /*from*/, NodePort& /*to*/) {}
    /// `port` is the node's own.
    virtual void OnRemoveConnection(NodePort& /*port*/) {}

    NodeGraph* _graph = nullptr;
    std::deque<NodePort> _ports;
};

}  // namespace Dravix::GameFlow
