#pragma once

#include <string>
#include <utility>

#include "shell/core/json/json_node.h"

namespace Dravix::Shell {

/// A node that is sure to hold a string, a number or a bool, for an interface that takes no other kind.
template <class Held>
class JSONLeaf final : public JSONNode {
public:
    explicit JSONLeaf(Held value = {}) : JSONNode(std::move(value)) {}
};

using JSONString = JSONLeaf<std::string>;
using JSONNumber = JSONLeaf<double>;
using JSONBool = JSONLeaf<bool>;

}  // namespace Dravix::Shell
