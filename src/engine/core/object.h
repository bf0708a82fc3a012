#pragma once

#include "engine/core/lifetime.h"

namespace Engine {

/// Whatever a `Ref` can point at: scene objects, components and assets.
class Object {
public:
    virtual ~Object() = default;

    /// Ends when the object is destroyed, which may be before its memory is freed.
    Lifetime Life() const { return _life.Get(); }
    bool IsDestroyed() const { return _life.HasEnded(); }

protected:
    Object() = default;
    void EndLife() { _life.End(); }

private:
    LifetimeSource _life;
};

}  // namespace Engine
