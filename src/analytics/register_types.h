#pragma once

namespace Dravix::Analytics {

/// Enough for events to be sent, though they reach nobody.
void RegisterSettingsTypes();

/// The settings, and the providers that the center is to find.
void RegisterTypes();

}  // namespace Dravix::Analytics
