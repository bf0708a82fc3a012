#pragma once

#include "platform/desktop/desktop_services.h"

namespace Holmira {

/// Makes a new runtime into the game, ready for its first frame: registers every layer's types, provides the
/// desktop's services, and loads the game's scene between the start-up hooks. Throws when the scene cannot be read.
void StartUp(const Platform::DesktopOptions& options);

}  // namespace Holmira
