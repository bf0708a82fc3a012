#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/lifetime.h"

namespace Engine {

/// Names one listener of one event.
enum class ListenerId : std::uint32_t { None };

/// An ordered list of listeners, safe to change while it is raised: a listener that is removed meanwhile is
/// not called, and one that is added meanwhile hears the next raise. A listener may take all of the
/// arguments or none of them. What a listener throws reaches the raiser.
template <class... Args>
class Event {
public:
    /// Adds a function, which listens until it is removed or `lifetime` ends.
    template <class Function>
    ListenerId Add(Lifetime lifetime, Function function) {
        std::erase_if(_listeners, [](const auto& listener) { return listener->HasEnded(); });
        auto listener = std::make_shared<Listener>();
        listener->id = _lastId = ListenerId{static_cast<std::uint32_t>(_lastId) + 1};
        listener->lifetime = std::move(lifetime);
        if constexpr (std::is_invocable_v<Function&, const Args&...>) {
            listener->call = std::move(function);
        } else {
            listener->call = [function = std::move(function)](const Args&...) mutable { function(); };
        }
        _listeners.push_back(std::move(listener));
        return _lastId;
    }

    template <class Function>
    ListenerId Add(Function function) {
        return Add(Lifetime{}, std::move(function));
    }

    /// Adds a method of an `Object`, which listens until it is removed or the object is destroyed.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    ListenerId Add(Owner* owner, Method method) {
        return Add(owner->Life(), owner, method);
    }

    template <class Owner, class Method>
    ListenerId Add(Lifetime lifetime, Owner* owner, Method method) {
        const ListenerId id = Add(std::move(lifetime), [owner, method]([[maybe_unused]] const Args&... args) {
            if constexpr (std::is_invocable_v<Method, Owner*, const Args&...>) {
                (owner->*method)(args...);
            } else {
                (owner->*method)();
            }
        });
        _listeners.back()->identity = std::pair<const void*, Method>(owner, method);
        return id;
    }

    void Remove(ListenerId id) {
        RemoveIf([id](const Listener& listener) { return listener.id == id; });
    }

    template <class Method>
    void Remove(const void* owner, Method method) {
        RemoveIf([wanted = std::pair(owner, method)](const Listener& listener) {
            const auto* identity = std::any_cast<std::pair<const void*, Method>>(&listener.identity);
            return identity && *identity == wanted;
        });
    }

    bool HasListeners() const {
        for (const auto& listener : _listeners) {
            if (!listener->HasEnded()) return true;
        }
        return false;
    }

    /// Calls the listeners in the order in which they were added.
    void Raise(const Args&... args) const {
        const auto listeners = _listeners;
        for (const auto& listener : listeners) {
            if (!listener->HasEnded()) listener->call(args...);
        }
    }

private:
    struct Listener {
        ListenerId id{};
        Lifetime lifetime;
        std::function<void(const Args&...)> call;
        std::any identity;  ///< The object and method, where the listener is one.
        bool removed = false;

        bool HasEnded() const { return removed || lifetime.HasEnded(); }
    };

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        std::erase_if(_listeners, [&](const auto& listener) { return listener->removed = matches(*listener); });
    }

    std::vector<std::shared_ptr<Listener>> _listeners;
    ListenerId _lastId{};
};

}  // namespace Engine
