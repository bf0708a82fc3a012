#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/promise_state.h"

namespace Engine {

template <class T = void>
class Promise;

namespace Detail {
template <class T>
struct TaskPromise;

/// The promise that stands for a callback's result: a returned promise is waited for, not wrapped.
template <class Result>
struct PromiseFor {
    using Type = Promise<Result>;
};
template <class T>
struct PromiseFor<Promise<T>> {
    using Type = Promise<T>;
};
}  // namespace Detail

/// A result that comes later, on the main thread. Copies share one state. The first `Resolve` or `Reject`
/// settles it and runs its callbacks at once; later ones are ignored. A callback that throws rejects the
/// promise that its `Then`, `Catch` or `Finally` returned. A rejection that nobody looks at is logged.
///
/// A routine or a task can `co_await` it, which gives the value or throws the rejection.
template <class T>
class Promise {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    using promise_type = Detail::TaskPromise<T>;

    static Promise Resolved(Value value = {}) {
        Promise promise;
        promise.Resolve(std::move(value));
        return promise;
    }

    template <class Error>
    static Promise Rejected(Error error) {
        Promise promise;
        promise.Reject(std::move(error));
        return promise;
    }

    /// Resolves with all the values, in order, or rejects with the first rejection.
    static auto All(const std::vector<Promise>& promises) {
        Promise<std::conditional_t<std::is_void_v<T>, void, std::vector<Value>>> all;
        auto values = std::make_shared<std::vector<Value>>(promises.size());
        auto left = std::make_shared<std::size_t>(promises.size());
        for (std::size_t i = 0; i < promises.size(); ++i) {
            promises[i]._state->WhenSettled([all, values, left, i, state = promises[i]._state.get()] {
                if (state->Error()) return all.Reject(state->Error());
                (*values)[i] = *state->value;
                if (--*left > 0) return;
                if constexpr (std::is_void_v<T>) {
                    all.Resolve();
                } else {
                    all.Resolve(std::move(*values));
                }
            });
        }
        if (promises.empty()) all.Resolve();
        return all;
    }

    bool IsPending() const { return !_state->IsSettled(); }
    bool IsResolved() const { return _state->value.has_value(); }
    bool IsRejected() const { return _state->Error() != nullptr; }

    void Resolve(Value value = {}) const {
        if (!IsPending()) return;
        const auto state = _state;  // A callback may drop this very handle.
        state->value.emplace(std::move(value));
        state->Settle(nullptr);
    }

    void Reject(std::exception_ptr error) const {
        if (const auto state = _state; IsPending()) state->Settle(std::move(error));
    }

    template <std::derived_from<std::exception> Error>
    void Reject(Error error) const {
        Reject(std::make_exception_ptr(std::move(error)));
    }

    /// Settles `other` as this one settles.
    void Forward(Promise other) const {
        _state->WhenSettled([other, state = _state.get()] {
            state->Error() ? other.Reject(state->Error()) : other.Resolve(*state->value);
        });
    }

    /// Calls back with the value, or with nothing if the callback takes nothing. A rejection passes it by.
    template <class Callback>
    auto Then(Callback callback) const {
        return Continue([callback = std::move(callback)](State& state) mutable {
            state.RethrowIfRejected();
            if constexpr (std::conjunction_v<std::negation<std::is_void<T>>, std::is_invocable<Callback&, Value&>>) {
                return callback(*state.value);
            } else {
                return callback();
            }
        });
    }

    /// Calls back with the `const std::exception&` of a rejection, from inside a catch block, so `throw;` passes
    /// it on. The callback returns a value or a promise to take the failed one's place, or nothing.
    template <class Callback>
    auto Catch(Callback callback) const {
        using Result = std::invoke_result_t<Callback&, const std::exception&>;
        return Continue([callback = std::move(callback)](State& state) mutable -> Result {
            try {
                state.RethrowIfRejected();
            } catch (const std::exception& error) {
                return callback(error);
            }
            if constexpr (std::is_same_v<Result, Promise>) {
                return Resolved(*state.value);
            } else if constexpr (!std::is_void_v<Result>) {
                return *state.value;
            }
        });
    }

    /// Calls back however it settles, and passes the outcome on.
    template <class Callback>
    Promise Finally(Callback callback) const {
        return Continue([callback = std::move(callback)](State& state) mutable -> T {
            callback();
            return state.Outcome();
        });
    }

    /// Keeps a rejection out of the log, where failing is expected and nobody cares.
    void IgnoreFailure() const {
        _state->WhenSettled([] {});
    }

    /// The value of a settled promise. Throws its rejection.
    T Result() const { return _state->Outcome(); }

    bool await_ready() const { return !IsPending(); }
    void await_suspend(std::coroutine_handle<> coroutine) const { _state->ResumeWhenSettled(coroutine); }
    T await_resume() const { return Result(); }

private:
    struct State : Detail::PromiseState {
        std::optional<Value> value;

        T Outcome() {
            RethrowIfRejected();
            return static_cast<T>(value.value());
        }
    };

    /// Runs `step` once this has settled, and returns the promise of what it gives or throws.
    template <class Step>
    auto Continue(Step step) const {
        using Result = std::invoke_result_t<Step&, State&>;
        using Next = typename Detail::PromiseFor<Result>::Type;
        Next next;
        _state->WhenSettled([next, step = std::move(step), state = _state.get()]() mutable {
            try {
                if constexpr (std::is_void_v<Result>) {
                    step(*state);
                    next.Resolve();
                } else if constexpr (std::is_same_v<Result, Next>) {
                    step(*state).Forward(next);
                } else {
                    next.Resolve(step(*state));
                }
            } catch (const std::exception&) {
                next.Reject(std::current_exception());
            }
        });
        return next;
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

/// A coroutine that returns a promise is a task. It starts inside the call, can await all that a routine can,
/// belongs to the run rather than to a component, and settles its promise with what it returns or throws.
template <class T = void>
using Task = Promise<T>;

namespace Detail {

template <class T>
struct TaskPromiseBase {
    Promise<T> promise;

    Promise<T> get_return_object() const { return promise; }
    StartTask initial_suspend() const { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void unhandled_exception() const { promise.Reject(std::current_exception()); }
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
    TaskPromise() {}  // Not an aggregate, or a task's arguments could initialise it.
    void return_value(T value) const { this->promise.Resolve(std::move(value)); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    TaskPromise() {}
    void return_void() const { promise.Resolve(); }
};

}  // namespace Detail
}  // namespace Engine
