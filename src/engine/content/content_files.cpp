/*
 * Maps content paths to files through the run's mounts, and parses YAML documents on top of that.
 * `Document` gets its text from `Read`, which locates the file with `Find`. Parsed documents stay
 * in a per-run map whose elements do not move, so other code can hold pointers into them.
 */
#include "engine/content/content_files.h"

#include <map>

#include "engine/content/content_node.h"
#include "engine/core/per_run.h"
#include "engine/core/runtime.h"
#include "engine/storage/files.h"

namespace Engine::ContentFiles {
namespace {

struct Documents {
    std::map<std::string, ContentNode, std::less<>> byPath;
};

// Refuses any "..", even in "a/../b", and an absolute path, which would replace the folder when
// appended to it.
bool StaysInside(const std::filesystem::path& path) {
    for (const auto& piece : path) {
        if (piece == "..") return false;
    }
    return path.is_relative();
}

std::string DocumentFile(std::string_view path) {
    return std::string(path) + ".yaml";
}

}  // namespace

std::optional<std::filesystem::path> Find(std::string_view path) {
    for (const ContentMount& mount : Runtime::Settings().content) {
        if (!path.starts_with(mount.prefix)) continue;
        const std::filesystem::path rest = path.substr(mount.prefix.size());
        std::error_code ignored;
        // A file system error counts as no file here, and the next mount is tried.
        if (StaysInside(rest) && is_regular_file(mount.folder / rest, ignored)) return mount.folder / rest;
    }
    return std::nullopt;
}

std::string Read(std::string_view path) {
    std::optional<std::string> bytes = Files::Read(Find(path).value_or(std::filesystem::path{}));
    if (!bytes) throw ContentError(std::string(path), "the file is missing or cannot be read");
    return std::move(*bytes);
}

bool HasDocument(std::string_view path) {
    return PerRun<Documents>().byPath.contains(path) || Find(DocumentFile(path));
}

const ContentNode& Document(std::string_view path) {
    auto& documents = PerRun<Documents>().byPath;
    if (const auto known = documents.find(path); known != documents.end()) return known->second;
    const std::string file = DocumentFile(path);
    // Parsing comes before the insertion, so a file that fails leaves no entry and is read again
    // next time.
    return documents.emplace(path, ContentNode::Parse(Read(file), file)).first->second;
}

}  // namespace Engine::ContentFiles
