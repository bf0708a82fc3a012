/*
 * Keeps callbacks until Settle runs them, and calls those that come later at once. Adding a
 * callback or asking for the rethrow marks the state observed; the destructor logs an error only
 * if neither happened.
 */
#include "engine/core/promise_state.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/scheduler.h"

namespace Engine::Detail {

PromiseState::~PromiseState() {
    if (!_observed) Log::Guard([this] { RethrowIfRejected(); });
}

void PromiseState::Settle(std::exception_ptr error) {
    // Set before the loop, so that a callback which calls WhenSettled on this state is served at
    // once, not stored in a list already taken.
    _settled = true;
    _error = std::move(error);
    for (const auto& callback : std::exchange(_callbacks, {})) callback();
}

void PromiseState::WhenSettled(std::function<void()> callback) {
    _observed = true;
    if (_settled) {
        callback();
    } else {
        _callbacks.push_back(std::move(callback));
    }
}

void PromiseState::ResumeWhenSettled(std::coroutine_handle<> coroutine) {
    WhenSettled(PerRun<Scheduler>().WaitForSignal(coroutine));
}

void PromiseState::RethrowIfRejected() {
    _observed = true;
    if (_error) std::rethrow_exception(_error);
}

void StartTask::await_suspend(std::coroutine_handle<> coroutine) const {
    PerRun<Scheduler>().Start(coroutine, {});
}

}  // namespace Engine::Detail
