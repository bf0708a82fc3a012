#pragma once

namespace Platform {

/// What kind of phone the desktop pretends to be.
struct DesktopOptions {
    bool europe = false;        ///< The device is where consent must be asked for.
    bool staff = false;         ///< The install is one of the studio's own.
    float adFailures = 0;       ///< The share of ad loads and shows that fail, drawn one by one from the run's seed.
                                ///< At 1 the network has nothing to show.
    bool opensBrowser = false;  ///< A link really opens, besides going to the outbox.
    bool usesTimeZone = false;  ///< The machine's own time zone may put the device in Europe.
};

/// Gives the current run a stand-in for each of the phone's plug-ins and vendor SDKs.
void ProvideDesktopServices(const DesktopOptions& options);

}  // namespace Platform
