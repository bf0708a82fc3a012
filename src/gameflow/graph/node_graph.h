#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "gameflow/graph/node.h"

namespace Dravix::GameFlow {

/// An asset that owns a set of connected nodes.
class NodeGraph : public Engine::Asset {
public:
    template <class T>
    T& AddNode(std::string nodeName) {
        Node& node = *_nodes.emplace_back(std::make_unique<T>());
        node.name = std::move(nodeName);
        node._graph = this;
        return static_cast<T&>(node);
    }

    /// The nodes that are a T, in the order in which they were added.
    template <class T = Node>
    std::vector<T*> Nodes() const {
        std::vector<T*> found;
        for (const auto& node : _nodes) {
            if (T* match = dynamic_cast<T*>(node.get())) found.push_back(match);
        }
        return found;
    }

private:
    std::vector<std::unique_ptr<Node>> _nodes;
};

}  // namespace Dravix::GameFlow
