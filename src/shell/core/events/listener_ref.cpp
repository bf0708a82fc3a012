#include "shell/core/events/listener_ref.h"

#include <utility>

namespace Dravix::Shell {

void ListenerRef::Dispose(bool disposing) {
    const bool wasDisposed = std::exchange(_disposed, disposing);
    if (disposing && !wasDisposed) OnDispose();
}

void ComponentListenerRef::Dispose(bool disposing) {
    const bool wasDisposed = IsDisposed();
    _listenerRef->Dispose(disposing);
    if (disposing && !wasDisposed) OnDispose();
}

void ComponentListenerRef::OnDispose() const {
    if (OnDisposeMethod) OnDisposeMethod();
}

}  // namespace Dravix::Shell
