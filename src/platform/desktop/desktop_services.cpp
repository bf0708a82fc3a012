#include "platform/desktop/desktop_services.h"

#include "platform/desktop/desktop_device.h"

namespace Platform {

void ProvideDesktopServices(const DesktopOptions& options) {
    DesktopDevice& device = DesktopDevice::Provide();
    if (options.staff) device.installMode = InstallMode::DeveloperBuild;
}

}  // namespace Platform
