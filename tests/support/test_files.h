#pragma once

#include <filesystem>
#include <string_view>

namespace Testing {

/// A file of tests/data.
std::filesystem::path TestData(std::string_view name);

/// A new, empty folder that is removed with all it holds when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    /// Writes a file below the folder, and makes the folders on the way to it.
    void Write(const std::filesystem::path& name, std::string_view text) const;

private:
    std::filesystem::path _path;
};

}  // namespace Testing
