#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class ContentNode;

/// A folder that supplies the content paths that begin with `prefix`. Of a run's mounts, the first that has a
/// file wins.
struct ContentMount {
    std::string prefix;
    std::filesystem::path folder;
};

/// The app's read-only files, by paths such as "shaders/lit.frag". No path leads out of its mount.
namespace ContentFiles {

/// Where the file is, or nothing.
std::optional<std::filesystem::path> Find(std::string_view path);

/// The file's bytes. Throws a `ContentError` when there is no such file.
std::string Read(std::string_view path);

/// Whether `path` + ".yaml" exists.
bool HasDocument(std::string_view path);

/// The parsed file `path` + ".yaml". It is read once, and its nodes stay where they are for the whole run.
const ContentNode& Document(std::string_view path);

}  // namespace ContentFiles
}  // namespace Engine
