/*
 * Keeps one T per run in a shared slot, which Instance fills and the constructor checks.
 */
#pragma once

#include <memory>
#include <stdexcept>

#include "engine/core/per_run.h"

namespace Dravix::Shell {

/// A `Singleton` that also refuses to be made a second time.
template <class T>
class SoleInstance {
public:
    SoleInstance(const SoleInstance&) = delete;
    SoleInstance& operator=(const SoleInstance&) = delete;

    static T& Instance() {
        std::shared_ptr<T>& instance = Engine::PerRun<State>().instance;
        // The slot is filled only after T's constructor has returned, so the check in SoleInstance
        // passes for this first object and throws for later ones.
        if (!instance) instance = std::make_shared<T>();
        return *instance;
    }

protected:
    SoleInstance() {
        if (Engine::PerRun<State>().instance) {
            throw std::logic_error("You shouldn't create a new instance of this class");
        }
    }

private:
    struct State {
        std::shared_ptr<T> instance;
    };
};

}  // namespace Dravix::Shell
