/*
 * Compares the screen's diagonal in pixels with the phone limit at its density, and keeps the
 * answer in state for the run.
 */
#include "shell/core/utilities/device_detector.h"

#include "engine/core/app.h"
#include "engine/core/per_run.h"

namespace Dravix::Shell::DeviceDetector {
namespace {

constexpr float kLargestPhoneInches = 6.5f;

struct State {
    DEVICE_TYPE active_device = DEVICE_TYPE::UNKNOWN;
};

}  // namespace

DEVICE_TYPE GetAndroidDeviceType() {
    DEVICE_TYPE& device = Engine::PerRun<State>().active_device;
    if (device == DEVICE_TYPE::UNKNOWN) {
        const float diagonalPixels = glm::length(Engine::Vector2(Engine::App::ScreenSize()));
        // 1080 by 2400 pixels at 420 dpi is a phone: about 2632 against 6.5 * 420 = 2730.
        const bool isLarge = diagonalPixels > kLargestPhoneInches * Engine::App::ScreenDpi();
        device = isLarge ? DEVICE_TYPE::TABLET : DEVICE_TYPE::PHONE;
    }
    return device;
}

}  // namespace Dravix::Shell::DeviceDetector
