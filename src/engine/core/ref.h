#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <stdexcept>

#include "engine/core/lifetime.h"

namespace Engine {

/// Thrown where something that must exist is unset or destroyed.
class NullReferenceError : public std::logic_error {
public:
    NullReferenceError() : logic_error("A reference is unset, or its target has been destroyed") {}
    using logic_error::logic_error;
};

/// A handle to an `Object`, for whatever outlives a call. It reads null once its target is destroyed,
/// and using it then throws. T may be incomplete where the handle is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _life(target ? target->Life() : Lifetime{}) {}

    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    T* Get() const { return _life.HasEnded() ? nullptr : _target; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) throw NullReferenceError();
        return *_target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

    /// An order for the keys of a map: it stays the same when a target is destroyed.
    bool operator<(const Ref& other) const { return std::compare_three_way{}(_target, other._target) < 0; }

private:
    friend std::hash<Ref>;

    T* _target = nullptr;
    Lifetime _life;
};

}  // namespace Engine

/// Like the order, it stays the same when a target is destroyed.
template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const { return std::hash<T*>{}(ref._target); }
};
