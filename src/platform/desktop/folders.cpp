/*
 * Works out where the program reads its content and where it saves, from its own location and the
 * environment.
 */
#include "platform/desktop/folders.h"

#include <cstdlib>
#include <stdexcept>

namespace Platform {

std::filesystem::path ShareFolder() {
    // "/usr/bin/holmira" gives "/usr/share". The link names the real program, so the working
    // directory does not matter; `read_symlink` throws if it cannot be read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share";
}

std::vector<Engine::ContentMount> InstalledContent() {
    std::vector<Engine::ContentMount> mounts;
    // A variable that is set but empty counts as unset, so no mount with an empty path is added.
    if (const char* overlay = std::getenv("HOLMIRA_RESOURCES"); overlay && *overlay) {
        mounts.push_back({"resources/", overlay});
    }
    mounts.push_back({"fonts/", ShareFolder() / "holmira/fonts"});
    mounts.push_back({"", ShareFolder() / "holmira/content"});
    return mounts;
}

std::filesystem::path UserDataFolder() {
    // The XDG rules say to ignore a path that is not absolute.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
        return std::filesystem::path(data) / "holmira";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local/share/holmira";
    }
    // Also reached when XDG_DATA_HOME is a relative path and HOME is unset or empty.
    throw std::runtime_error("Cannot tell where to save: neither XDG_DATA_HOME nor HOME is set");
}

}  // namespace Platform
