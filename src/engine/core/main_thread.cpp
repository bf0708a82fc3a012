/*
 * Compares the calling thread with the one that first asked for the per-run state: that thread
 * runs an action on the spot, and others leave it in the queue that RunPending empties.
 */
#include "engine/core/main_thread.h"

#include <thread>

#include "engine/core/action_queue.h"
#include "engine/core/per_run.h"

namespace Engine::MainThread {
namespace {

struct State {
    std::thread::id id = std::this_thread::get_id();  ///< The runtime makes this state first of all.
    ActionQueue<> pending;
};

}  // namespace

bool IsCurrent() {
    return std::this_thread::get_id() == PerRun<State>().id;
}

void Run(std::function<void()> action) {
    if (IsCurrent()) {
        action();
    } else {
        PerRun<State>().pending.Push(std::move(action));
    }
}

void RunPending() {
    PerRun<State>().pending.RunAll();
}

}  // namespace Engine::MainThread
