#pragma once

#include <string>

namespace Dravix::Shell {

/// A JSON text made fit for a log: the value of every member whose name holds "password" or "token" is masked, at
/// any depth. A text that mentions neither word comes back as it is.
std::string MaskSecrets(std::string json);

}  // namespace Dravix::Shell
