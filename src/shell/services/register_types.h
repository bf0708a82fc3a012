#pragma once

namespace Dravix::Shell {

/// Lets content name the components and assets of the Shell's services.
void RegisterServiceTypes();

}  // namespace Dravix::Shell
