#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files at a time, and whole additions to them. On a disk that fills, a write may take only the start of its
/// bytes: these leave no such part behind.
namespace Engine::Files {

/// Nothing when it is no regular file, or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Makes the folders on the way. A reader finds the old file or the whole new one, which is on the disk before it
/// takes the old one's place. Throws a `std::system_error`, and the old file is then as it was.
void Replace(const std::filesystem::path& path, std::string_view bytes);

/// Adds the bytes at the end of the file, or makes it: all of them, or none. Throws a `std::system_error`.
void Append(const std::filesystem::path& path, std::string_view bytes);

}  // namespace Engine::Files
