#pragma once

#include <map>
#include <set>
#include <string>

namespace Engine {

/// What an animator has been told, by name, so that it holds for whichever controller it runs.
struct AnimatorParameters {
    std::map<std::string, bool, std::less<>> bools;  ///< Those that have been set.
    std::set<std::string, std::less<>> triggers;     ///< Those that wait for a transition to take them.
};

}  // namespace Engine
