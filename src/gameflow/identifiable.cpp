/*
 * Keeps the first id for each type and the queue of objects waiting for an id.
 */
#include "gameflow/identifiable.h"

#include "engine/core/per_run.h"
#include "gameflow/game_state.h"
#include "gameflow/game_transition.h"

namespace Dravix::GameFlow {

const std::map<std::type_index, int>& IdentifiableUtility::IdentifiableTypeInitialIds() {
    // States have 0 to 9999 before they would run into the transitions, which have 10000 to 19999.
    static const std::map<std::type_index, int> kFirstIds{
        {typeid(GameState), 0}, {typeid(GameTransition), 10000}, {typeid(GameFlowParameter), 20000}};
    return kFirstIds;
}

std::queue<IIdentifiable*>& IdentifiableUtility::IdentifiablesWaitingForIds() {
    return Engine::PerRun<std::queue<IIdentifiable*>>();
}

}  // namespace Dravix::GameFlow
