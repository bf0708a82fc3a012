/*
 * Lets routines await one another by jumping between coroutines: await_suspend records the awaiter
 * and enters the awaited routine, whose end jumps back. Start hands the outermost routine to the
 * per-run scheduler with its owner's lifetime. The wait functions only build conditions, which
 * reach the scheduler when the Wait is awaited.
 */
#include "engine/core/routine.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

// The end is fixed when the Wait is made, not when it is awaited.
Wait ForClock(double (*clock)(), double seconds) {
    // The slack keeps a wait of a whole number of frames from taking one more through rounding.
    return {[clock, end = clock() + seconds - 1e-6] { return clock() >= end; }};
}

}  // namespace

std::coroutine_handle<> Routine::promise_type::HandBack::await_suspend(
    std::coroutine_handle<promise_type> ended) const noexcept {
    const std::coroutine_handle<> next = ended.promise().awaiter;
    // With no awaiter, control returns to whoever resumed the routine.
    return next ? next : std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    if (awaiter) {
        // Kept for await_resume, which throws it inside the awaiter.
        error = std::current_exception();
    } else {
        Log::Guard([] { throw; });
    }
}

Routine& Routine::operator=(Routine other) noexcept {
    std::swap(_coroutine, other._coroutine);
    return *this;
}

Routine::~Routine() {
    if (_coroutine) _coroutine.destroy();
}

RoutineHandle Routine::Start(Lifetime owner) && {
    if (await_ready()) return {};
    // Clearing the handle keeps this routine's destructor from destroying the coroutine just
    // started.
    return PerRun<Scheduler>().Start(std::exchange(_coroutine, nullptr), std::move(owner));
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> awaiter) const {
    // One that was left half-way, because its first awaiter was stopped, does not go on for another.
    if (_coroutine.promise().awaiter) return awaiter;
    _coroutine.promise().awaiter = awaiter;
    return _coroutine;
}

void Routine::await_resume() const {
    if (_coroutine && _coroutine.promise().error) {
        std::rethrow_exception(std::exchange(_coroutine.promise().error, nullptr));
    }
}

void Wait::await_suspend(std::coroutine_handle<> coroutine) {
    PerRun<Scheduler>().Wait(coroutine, std::move(isOver));
}

Wait NextFrame() {
    return Frames(1);
}

Wait Frames(int count) {
    if (count <= 0) return {};
    // Frames(2) counts down to 1 on the first ask and to 0 on the second, which ends the wait.
    return {[count]() mutable { return --count == 0; }};
}

Wait Seconds(double seconds) {
    return ForClock(Time::Scaled, seconds);
}

Wait RealSeconds(double seconds) {
    return ForClock(Time::Real, seconds);
}

Wait Until(std::function<bool()> condition) {
    if (condition()) return {};
    return {std::move(condition)};
}

}  // namespace Engine
