#pragma once

#include <memory>
#include <utility>

namespace Engine {

/// A span of time that something else ends: an object's life, or a component's stay in the enabled state.
/// Handles, listeners, routines and tweens each hold one, which is how they end with their owner.
/// The default one never ends.
class Lifetime {
public:
    Lifetime() = default;

    bool HasEnded() const { return _ended && *_ended; }

private:
    friend class LifetimeSource;
    explicit Lifetime(std::shared_ptr<const bool> ended) : _ended(std::move(ended)) {}

    std::shared_ptr<const bool> _ended;
};

/// Hands out a `Lifetime` and ends it, at the latest when it goes itself.
class LifetimeSource {
public:
    LifetimeSource() = default;
    ~LifetimeSource() { End(); }
    LifetimeSource(const LifetimeSource&) = delete;
    LifetimeSource& operator=(const LifetimeSource&) = delete;

    Lifetime Get() const { return Lifetime(_ended); }
    bool HasEnded() const { return *_ended; }
    void End() { *_ended = true; }

    /// Ends the present lifetime and begins another.
    void Renew() {
        End();
        _ended = _ended.use_count() == 1 ? std::move(_ended) : std::make_shared<bool>();
        *_ended = false;
    }

private:
    std::shared_ptr<bool> _ended = std::make_shared<bool>(false);
};

}  // namespace Engine
