#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files at a time.
namespace Engine::Files {

/// Nothing when it is no regular file, or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Makes the folders on the way. A reader finds the old file or the whole new one. False when it fails.
bool Replace(const std::filesystem::path& path, std::string_view bytes);

}  // namespace Engine::Files
