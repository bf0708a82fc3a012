#pragma once

namespace Dravix::Analytics {

/// The settings, and the providers that the center is to find.
void RegisterTypes();

}  // namespace Dravix::Analytics
