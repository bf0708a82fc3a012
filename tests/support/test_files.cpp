/*
 * Finds test data below the share folder, and ties a folder on disk to the life of an object: the
 * constructor makes it and the destructor removes it.
 */
#include "support/test_files.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/desktop/folders.h"

namespace Testing {

std::filesystem::path TestData(std::string_view name) {
    return Platform::ShareFolder() / "test-data" / name;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "holmira-test-XXXXXX";
    // mkdtemp writes the unique name over the X's in place, so `pattern` holds the real path
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void TemporaryFolder::Write(const std::filesystem::path& name, std::string_view text) const {
    const std::filesystem::path file = _path / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace Testing
