#pragma once

#include <map>
#include <typeindex>

namespace Dravix::GameFlow {

/// What a graph refers to by number. Ids are given when the graph is written, and never change in a run.
class IIdentifiable {
public:
    virtual ~IIdentifiable() = default;

    virtual int Id() const = 0;
    virtual void SetId(int id) = 0;
};

namespace IdentifiableUtility {

/// The first id of the range of states, of transitions and of parameters.
const std::map<std::type_index, int>& IdentifiableTypeInitialIds();

}  // namespace IdentifiableUtility
}  // namespace Dravix::GameFlow
