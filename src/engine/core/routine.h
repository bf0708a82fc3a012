#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/scheduler.h"

namespace Engine {

/// A coroutine that waits for frames, time, conditions, promises and other routines. Calling it runs nothing:
/// a component starts it (`Component::StartRoutine`), or another routine awaits it. What it throws reaches the
/// routine that awaits it, or else the log.
///
/// It outlives the call, so it takes its parameters by value, and it is never a lambda with captures.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct HandBack : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) const noexcept;
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        HandBack final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception();

        std::coroutine_handle<> awaiter;
        std::exception_ptr error;
    };

    /// A routine with nothing to do.
    Routine() = default;
    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    Routine& operator=(Routine other) noexcept;
    ~Routine();

    /// Runs it to its first wait, and then from frame to frame until it ends or `owner` does.
    RoutineHandle Start(Lifetime owner) &&;

    bool await_ready() const { return !_coroutine || _coroutine.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiter) const;
    void await_resume() const;

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

    std::coroutine_handle<promise_type> _coroutine;
};

/// What a routine or a task awaits to let frames go by.
struct [[nodiscard]] Wait {
    std::function<bool()> isOver;  ///< Asked once in each later frame. Empty: there is nothing to wait for.

    bool await_ready() const { return !isOver; }
    void await_suspend(std::coroutine_handle<> coroutine);
    void await_resume() const {}
};

Wait NextFrame();

/// No wait at all when `count` is 0 or less.
Wait Frames(int count);

/// Scaled time, and at least one frame.
Wait Seconds(double seconds);

/// Real time, which also passes in the background, and at least one frame.
Wait RealSeconds(double seconds);

/// Tests the condition at once, and then in every frame.
Wait Until(std::function<bool()> condition);

}  // namespace Engine
