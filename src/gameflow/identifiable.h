#pragma once

#include <map>
#include <queue>
#include <typeindex>
#include <vector>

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

/// These two serve a graph's editor. A running game has all its ids, so nothing waits for one and none is assigned.
std::queue<IIdentifiable*>& IdentifiablesWaitingForIds();
inline void AssignIdTo(IIdentifiable& /*identifiable*/, const std::vector<IIdentifiable*>& /*existingIdentifiables*/) {}

}  // namespace IdentifiableUtility
}  // namespace Dravix::GameFlow
