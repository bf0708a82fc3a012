/*
 * Writes files through a POSIX descriptor and reads them through a stream. Both kinds of write
 * share one owner of the descriptor: a replacement fills a draft, closes it and renames it over
 * the target, while an addition measures the file first and cuts it back to that size on failure.
 * Nothing is kept between calls.
 */
#include "engine/storage/files.h"

#include <cerrno>
#include <fstream>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine::Files {
namespace {

// To be called straight after the failed call, since another one may overwrite `errno`.
[[noreturn]] void ThrowLastError(const std::string& doing, const std::filesystem::path& path) {
    throw std::system_error(errno, std::generic_category(), doing + " " + path.string());
}

/// A file open for writing, closed with its owner.
class WrittenFile {
public:
    WrittenFile(std::filesystem::path path, int flags) : _path(std::move(path)) {
        _descriptor = open(_path.c_str(), flags | O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        if (_descriptor < 0) ThrowLastError("opening", _path);
    }
    ~WrittenFile() {
        if (_descriptor >= 0) close(_descriptor);
    }
    WrittenFile(const WrittenFile&) = delete;
    WrittenFile& operator=(const WrittenFile&) = delete;

    off_t Size() const {
        struct stat status {};
        if (fstat(_descriptor, &status) != 0) ThrowLastError("measuring", _path);
        return status.st_size;
    }

    /// All of `bytes`, or throws.
    void Write(std::string_view bytes) const {
        // `write` may take fewer bytes than it was given: when it takes 4 of 10, the loop goes on
        // with the last 6. A signal that comes before any byte is taken just repeats the call.
        while (!bytes.empty()) {
            const ssize_t written = write(_descriptor, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) ThrowLastError("writing", _path);
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    /// Gives back what was written after the first `size` bytes.
    void CutTo(off_t size) const {
        if (ftruncate(_descriptor, size) != 0) ThrowLastError("cutting back", _path);
    }

    /// Waits until what was written is on the disk, and closes the file: either can be the first to fail.
    void Close() {
        // The descriptor becomes -1 as it is closed, so that the destructor does not close it
        // again. When `fsync` fails, `close` is skipped here and left to the destructor.
        if (fsync(_descriptor) != 0 || close(std::exchange(_descriptor, -1)) != 0) ThrowLastError("writing", _path);
    }

private:
    std::filesystem::path _path;
    int _descriptor = -1;
};

}  // namespace

std::optional<std::string> Read(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = file_size(path, error);
    if (error) return std::nullopt;

    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

void Replace(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ignored;
    create_directories(path.parent_path(), ignored);

    // The draft lies beside the target, as a rename replaces a file in one step only within one
    // file system.
    const std::filesystem::path draft = path.string() + ".part";
    try {
        WrittenFile file(draft, O_TRUNC);
        file.Write(bytes);
        file.Close();
        std::filesystem::rename(draft, path);
    } catch (const std::exception&) {
        remove(draft, ignored);
        throw;
    }
}

void Append(const std::filesystem::path& path, std::string_view bytes) {
    const WrittenFile file(path, O_APPEND);
    const off_t before = file.Size();
    try {
        file.Write(bytes);
    } catch (const std::system_error&) {
        file.CutTo(before);
        throw;
    }
}

}  // namespace Engine::Files
