#pragma once

/// Tells a phone from a tablet by the screen's diagonal. The first answer holds for the run.
namespace Dravix::Shell::DeviceDetector {

enum class DEVICE_TYPE { UNKNOWN, PHONE, TABLET, EDITOR };

/// A screen of unknown density counts as a tablet's.
DEVICE_TYPE GetAndroidDeviceType();

inline DEVICE_TYPE GetDeviceType() {
    return GetAndroidDeviceType();
}

inline DEVICE_TYPE GetDeviceTypeWithoutEditor() {
    return GetAndroidDeviceType();
}

}  // namespace Dravix::Shell::DeviceDetector
