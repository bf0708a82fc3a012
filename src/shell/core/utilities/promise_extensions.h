#pragma once

#include "engine/core/promise.h"
#include "shell/core/runtime/main_thread_executor.h"

/// `Then`, `Catch` and `Finally` with callbacks that wait for the executor's next pass.
namespace Dravix::Shell::PromiseExtensions {

namespace Detail {

inline Engine::Promise<> NextPass(void (*execute)(std::function<void()>)) {
    Engine::Promise<> pass;
    execute([pass] { pass.Resolve(); });
    return pass;
}

}  // namespace Detail

/// Calls back with the value, if there is one, in the next update. The result follows the promise that the callback
/// returns, or has the same value when it returns nothing. A rejection passes at once.
template <class T, class Callback>
auto ThenInMainThread(const Engine::Promise<T>& promise, Callback func) {
    return promise.Then([func](const auto&... value) {
        return Detail::NextPass(&MainThreadExecutor::ExecuteInUpdate).Then([callback = func, value...]() mutable {
            if constexpr (std::is_void_v<decltype(callback(value...))>) {
                callback(value...);
                return (value, ...);
            } else {
                return callback(value...);
            }
        });
    });
}

/// Calls back with a rejection in the next late update, and then passes it on. A value passes at once.
template <class T, class Callback>
Engine::Promise<T> CatchInMainThread(const Engine::Promise<T>& promise, Callback func) {
    return promise.Catch([func](const std::exception&) {
        return Detail::NextPass(&MainThreadExecutor::ExecuteInLateUpdate)
            .Then([callback = func, rejection = std::current_exception()]() mutable -> T {
                try {
                    std::rethrow_exception(rejection);
                } catch (const std::exception& error) {
                    callback(error);
                    throw;
                }
            });
    });
}

/// The outcome passes at once, and the callback follows in the next update.
template <class T>
Engine::Promise<T> FinallyInMainThread(const Engine::Promise<T>& promise, std::function<void()> func) {
    return promise.Finally([func = std::move(func)] { MainThreadExecutor::ExecuteInUpdate(func); });
}

}  // namespace Dravix::Shell::PromiseExtensions
