#pragma once

// The whole JSON tree: nodes, containers and records.

#include "shell/core/json/json_based_class.h"
#include "shell/core/json/json_containers.h"
#include "shell/core/json/json_leaves.h"
#include "shell/core/json/json_node.h"

namespace Dravix::Shell {

namespace JSON {

inline JSONNode Parse(std::string_view text) {
    return JSONNode::Parse(text);
}

}  // namespace JSON

template <class T>
JSONNode JSONNode::FromObject(const T& value) {
    if constexpr (requires { value.valueless_by_exception(); }) {
        return std::visit([](const auto& held) { return FromObject(held); }, value);
    } else if constexpr (std::derived_from<T, JSONBasedClass>) {
        return value.ToJSON();
    } else if constexpr (std::convertible_to<T, JSONNode> || std::convertible_to<T, const char*>) {
        const JSONNode& node = value;  // The node itself, or what the value converts to.
        return node.Record() ? node.AsObject() : node;
    } else {
        return {};
    }
}

}  // namespace Dravix::Shell
