#include "platform/desktop/folders.h"

namespace Platform {

std::filesystem::path ShareFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share";
}

}  // namespace Platform
