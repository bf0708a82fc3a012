/*
 * Loads the facts of the pretended phone from a resource and makes them the run's `Device`. The
 * service and the reference that `Provide` returns are one object, so a caller can still adjust
 * the facts after loading. The advertising identifier is answered through a coroutine, one frame
 * after it is asked for.
 */
#include "platform/desktop/desktop_device.h"

#include <algorithm>

#include "engine/content/resources.h"
#include "engine/core/routine.h"
#include "engine/reflect/type_builder.h"

namespace Platform {
namespace {

/// A phone never answers inside the call.
Engine::Task<AdvertisingIdentifier> AnswerNextFrame(std::string id) {
    // The coroutine owns its copy of `id`, so the answer is the identifier as it was when asked
    // for, even if the field changes during the wait.
    co_await Engine::NextFrame();
    // Tracking counts as enabled just when there is an identifier: an empty one answers with
    // `trackingEnabled` false and no error.
    co_return AdvertisingIdentifier{.id = id, .trackingEnabled = !id.empty(), .error = {}};
}

}  // namespace

// These names tie the resource's entries to the members, so renaming one here means renaming it in
// the resource as well.
void DesktopDevice::Describe(Engine::TypeBuilder<DesktopDevice>& type) {
    type.Field("productName", &DesktopDevice::productName)
        .Field("companyName", &DesktopDevice::companyName)
        .Field("bundleId", &DesktopDevice::bundleId)
        .Field("appVersion", &DesktopDevice::appVersion)
        .Field("installMode", &DesktopDevice::installMode)
        .Field("model", &DesktopDevice::model)
        .Field("uniqueIdentifier", &DesktopDevice::uniqueIdentifier)
        .Field("language", &DesktopDevice::language)
        .Field("reachability", &DesktopDevice::reachability)
        .Field("advertisingId", &DesktopDevice::advertisingId)
        .Field("permissions", &DesktopDevice::permissions);
}

DesktopDevice& DesktopDevice::Provide() {
    Engine::Register<DesktopDevice>();
    const auto device = Engine::Resources::LoadOrDefault<DesktopDevice>("Device/DeviceFacts");
    Engine::Provide<Device>(device);
    return *device;
}

Engine::Promise<AdvertisingIdentifier> DesktopDevice::RequestAdvertisingIdentifier() const {
    return AnswerNextFrame(advertisingId);
}

bool DesktopDevice::HasPermission(std::string_view permission) const {
    // The whole name must match, case included. An empty list grants nothing.
    return std::find(permissions.begin(), permissions.end(), permission) != permissions.end();
}

}  // namespace Platform
