#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/log.h"

namespace Engine {

/// Actions that any thread may add and one thread runs. Finding it empty takes no lock, and no action runs
/// under the lock.
template <class... Args>
class ActionQueue {
public:
    using Action = std::function<void(Args...)>;

    void Push(Action action) {
        const std::scoped_lock lock(_mutex);
        _actions.push_back(std::move(action));
        _any = true;
    }

    /// Runs what is queued now, in order. One that throws is logged and costs no other its turn.
    void RunAll(Args... args) {
        if (!_any) return;
        std::vector<Action> taken;
        {
            const std::scoped_lock lock(_mutex);
            taken.swap(_actions);
            _any = false;
        }
        for (const Action& action : taken) Log::Guard([&] { action(args...); });
    }

private:
    std::mutex _mutex;
    std::vector<Action> _actions;
    std::atomic<bool> _any = false;
};

}  // namespace Engine
