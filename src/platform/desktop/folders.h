#pragma once

#include <filesystem>
#include <vector>

#include "engine/content/content_files.h"

namespace Platform {

/// The `share` folder beside the folder of the running program, in a build as in an installation.
std::filesystem::path ShareFolder();

/// The content and fonts that came with the program, with the folder that HOLMIRA_RESOURCES names laid over
/// the resources.
std::vector<Engine::ContentMount> InstalledContent();

/// `holmira` in XDG_DATA_HOME, or else in ~/.local/share. Throws when the environment names neither.
std::filesystem::path UserDataFolder();

}  // namespace Platform
