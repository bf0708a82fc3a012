#include "platform/desktop/folders.h"

#include <cstdlib>

namespace Platform {

std::filesystem::path ShareFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share";
}

std::vector<Engine::ContentMount> InstalledContent() {
    std::vector<Engine::ContentMount> mounts;
    if (const char* overlay = std::getenv("HOLMIRA_RESOURCES"); overlay && *overlay) {
        mounts.push_back({"resources/", overlay});
    }
    mounts.push_back({"fonts/", ShareFolder() / "holmira/fonts"});
    mounts.push_back({"", ShareFolder() / "holmira/content"});
    return mounts;
}

}  // namespace Platform
