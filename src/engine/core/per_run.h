#pragma once

#include <cstddef>
#include <memory>
#include <typeinfo>
#include <utility>

namespace Engine {

namespace Detail {
std::size_t NewRunSlot();
void* RunSlot(std::size_t index, std::shared_ptr<void> (*make)());
[[noreturn]] void ThrowMissingService(const std::type_info& type);

template <class T>
struct ServiceSlot {
    std::shared_ptr<T> service;
};
}  // namespace Detail

/// The one `State` of the current run: what would elsewhere be a static variable. It is made on first use and
/// destroyed with the `Runtime`, after the scenes, the youngest first. Any thread may ask for it.
template <class State>
State& PerRun() {
    static const std::size_t index = Detail::NewRunSlot();
    return *static_cast<State*>(
        Detail::RunSlot(index, []() -> std::shared_ptr<void> { return std::make_shared<State>(); }));
}

/// Hands the run its implementation of an interface to the outside world: a plug-in, an SDK, a device.
template <class Interface>
void Provide(std::shared_ptr<Interface> service) {
    PerRun<Detail::ServiceSlot<Interface>>().service = std::move(service);
}

/// What was provided for `Interface`, or null.
template <class Interface>
Interface* FindService() {
    return PerRun<Detail::ServiceSlot<Interface>>().service.get();
}

/// What was provided for `Interface`. Throws when nothing was.
template <class Interface>
Interface& Service() {
    Interface* service = FindService<Interface>();
    if (!service) Detail::ThrowMissingService(typeid(Interface));
    return *service;
}

}  // namespace Engine
