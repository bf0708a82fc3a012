#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <vector>

namespace Engine::Detail {

/// The half of a promise that does not depend on the type of its value.
class PromiseState {
public:
    PromiseState() = default;
    PromiseState(const PromiseState&) = delete;
    PromiseState& operator=(const PromiseState&) = delete;

    /// Logs a rejection that nobody has looked at.
    ~PromiseState();

    bool IsSettled() const { return _settled; }
    const std::exception_ptr& Error() const { return _error; }

    void Settle(std::exception_ptr error);
    void WhenSettled(std::function<void()> callback);
    void ResumeWhenSettled(std::coroutine_handle<> coroutine);
    void RethrowIfRejected();

private:
    std::vector<std::function<void()>> _callbacks;
    std::exception_ptr _error;
    bool _settled = false;
    bool _observed = false;
};

/// Hands a task that has just been called to the scheduler, which runs it to its first wait.
struct StartTask : std::suspend_always {
    void await_suspend(std::coroutine_handle<> coroutine) const;
};

}  // namespace Engine::Detail
