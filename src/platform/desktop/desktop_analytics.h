#pragma once

namespace Platform {

/// Gives the run a stand-in for each of the four analytics SDKs. They write their calls to the outbox, less the keys
/// and tokens that they are started with.
void ProvideDesktopAnalytics();

}  // namespace Platform
