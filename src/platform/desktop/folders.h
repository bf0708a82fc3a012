#pragma once

#include <filesystem>

namespace Platform {

/// The `share` folder beside the folder of the running program, in a build as in an installation.
std::filesystem::path ShareFolder();

}  // namespace Platform
