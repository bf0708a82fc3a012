#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"

namespace Dravix::Shell {

/// Tells the dispatcher whether the owner of a handler still wants its events.
class IListenerRef {
public:
    virtual ~IListenerRef() = default;
    virtual bool IsDisposed() const = 0;
};

/// A listener that is live until it is disposed of.
class ListenerRef : public IListenerRef {
public:
    bool IsDisposed() const override { return _disposed; }

    /// With false, it makes the listener live again.
    void Dispose(bool disposing = true);

protected:
    /// Called as a live listener is disposed of.
    virtual void OnDispose() {}

private:
    bool _disposed = false;
};

/// A listener that is disposed of, at the latest, when its component is destroyed.
class ComponentListenerRef final : public Engine::Component, public IListenerRef {
public:
    std::function<void()> OnDisposeMethod;

    bool IsDisposed() const override { return _listenerRef->IsDisposed(); }
    void Dispose(bool disposing = true);

    /// What to hand to the dispatcher.
    std::shared_ptr<const IListenerRef> Listener() const { return _listenerRef; }

private:
    void OnDestroy() override { Dispose(); }
    void OnDispose() const;

    std::shared_ptr<ListenerRef> _listenerRef = std::make_shared<ListenerRef>();
};

}  // namespace Dravix::Shell
