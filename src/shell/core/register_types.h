#pragma once

namespace Dravix::Shell {

/// Lets content name the components and assets of the Shell's core library.
void RegisterCoreTypes();

}  // namespace Dravix::Shell
