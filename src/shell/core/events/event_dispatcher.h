#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

namespace Dravix::Shell {

class IListenerRef;

/// A bus of events that are known by their names.
namespace EventDispatcher {

/// The action hears the event until its listener is disposed of or destroyed.
void AddHandler(const std::string& eventName, std::weak_ptr<const IListenerRef> listener,
                std::function<void(std::any)> action);

/// Gives each handler its own copy of the value. What a handler throws reaches the caller.
void Trigger(const std::string& eventName, const std::any& eventValue = {});

}  // namespace EventDispatcher
}  // namespace Dravix::Shell
