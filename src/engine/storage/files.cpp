#include "engine/storage/files.h"

#include <fstream>

namespace Engine::Files {

std::optional<std::string> Read(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = file_size(path, error);
    if (error) return std::nullopt;

    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool Replace(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code error;
    create_directories(path.parent_path(), error);

    const std::filesystem::path draft = path.string() + ".part";
    if (!std::ofstream(draft, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) return false;
    rename(draft, path, error);
    return !error;
}

}  // namespace Engine::Files
