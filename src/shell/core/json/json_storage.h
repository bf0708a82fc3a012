#pragma once

// What the handles of the JSON tree share. Only the tree's own sources include this.

#include "engine/core/utf8.h"
#include "shell/core/collections/ordered_map.h"
#include "shell/core/json/json_node.h"

namespace Dravix::Shell {

/// The key as the tree holds it: `key` itself when it is UTF-8, else its U+FFFD form, which `valid` then keeps.
inline std::string_view HeldKey(std::string_view key, std::string& valid) {
    if (Engine::IsValidUtf8(key)) return key;
    valid = Engine::ValidUtf8(key);
    return valid;
}

/// The content of an array.
struct JSONElements {
    std::vector<JSONNode> list;
    bool isInline = false;
};

/// The content of an object.
struct JSONMembers {
    OrderedMap<std::string, JSONNode> map;
    bool isInline = false;
};

/// Stands for a missing entry, and knows where to insert it.
struct JSONLazyCreator {
    JSONNode parent;                 ///< None once the entry has been inserted.
    std::optional<std::string> key;  ///< Nothing for the end of an array.
};

}  // namespace Dravix::Shell
