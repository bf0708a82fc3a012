#pragma once

namespace Dravix::Shell::DeviceIdentifier {

/// The library tells notches only by iPhone model, so on Android it knows of none.
constexpr bool HasNotch() {
    return false;
}

}  // namespace Dravix::Shell::DeviceIdentifier
