#include "platform/desktop/outbox.h"

#include <atomic>
#include <cerrno>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/runtime.h"

namespace Platform::Outbox {
namespace {

using Json = nlohmann::ordered_json;

struct State {
    std::atomic<bool> failureTold = false;  ///< A failed append is logged once a run, not once a call.
};

template <class Value>
Json ToJson(const Value& value) {
    return value;
}

Json ToJson(const Members& members) {
    Json object = Json::object();
    for (const Member& member : members) {
        object[member.name] = std::visit([](const auto& value) { return ToJson(value); }, member.value);
    }
    return object;
}

[[noreturn]] void ThrowLastError(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

/// A file open for writing, closed with its owner. `what` names it in errors.
class WrittenFile {
public:
    WrittenFile(const std::filesystem::path& path, int flags, std::string what)
        : _what(std::move(what)), _descriptor(open(path.c_str(), flags, 0666)) {
        if (_descriptor < 0) ThrowLastError(fmt::format("opening {}", _what));
    }
    ~WrittenFile() {
        if (_descriptor >= 0) close(_descriptor);
    }
    WrittenFile(const WrittenFile&) = delete;
    WrittenFile& operator=(const WrittenFile&) = delete;

    off_t Size() const {
        struct stat status {};
        if (fstat(_descriptor, &status) != 0) ThrowLastError(fmt::format("measuring {}", _what));
        return status.st_size;
    }

    /// Writes all of `bytes`, or throws: a disk that fills may take only the start of them.
    void Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = write(_descriptor, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) ThrowLastError(fmt::format("writing {}", _what));
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    /// Gives back what was written after the first `size` bytes.
    void CutTo(off_t size) const {
        if (ftruncate(_descriptor, size) != 0) ThrowLastError(fmt::format("cutting {} back", _what));
    }

    /// Waits until what was written is on the disk, and closes the file: either can be the first to fail.
    void Close() {
        if (fsync(_descriptor) != 0) ThrowLastError(fmt::format("writing {}", _what));
        if (close(std::exchange(_descriptor, -1)) != 0) ThrowLastError(fmt::format("writing {}", _what));
    }

private:
    std::string _what;
    int _descriptor;
};

/// Keeps the newest lines of `file` that fill at most `keep` bytes. Their copy replaces the file only once all of it
/// is on the disk, so that a copy that fails leaves the file as it was.
void KeepNewestLines(const std::filesystem::path& file, std::uintmax_t size, std::uintmax_t keep) {
    // From the byte before the kept part: when that is a line's end, the kept part starts with a whole line.
    const std::uintmax_t from = size - std::min(size, keep + 1);
    std::string newest(size - from, '\0');
    std::ifstream old(file, std::ios::binary);
    old.seekg(static_cast<std::streamoff>(from));
    if (!old.read(newest.data(), static_cast<std::streamsize>(newest.size()))) {
        throw std::runtime_error("reading its newest half: the file could not be read");
    }
    const std::size_t lineEnd = newest.find('\n');
    newest.erase(0, lineEnd == std::string::npos ? newest.size() : lineEnd + 1);

    std::filesystem::path copy = file;
    copy += ".new";
    try {
        WrittenFile shorter(copy, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, "its newest half");
        shorter.Write(newest);
        shorter.Close();
        std::error_code error;
        std::filesystem::rename(copy, file, error);
        if (error) throw std::system_error(error, "putting its newest half in its place");
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(copy, ignored);
        throw;
    }
}

/// Appends one whole line, or leaves the file as it was.
void AppendLine(const std::filesystem::path& file, const std::string& line) {
    if (line.size() > kMaxBytes) {
        throw std::length_error(fmt::format("the call's {} bytes are more than the file may hold", line.size()));
    }
    std::error_code missing;
    if (const std::uintmax_t size = file_size(file, missing); !missing && size + line.size() > kMaxBytes) {
        KeepNewestLines(file, size, std::min(kMaxBytes / 2, kMaxBytes - line.size()));
    }
    const WrittenFile out(file, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, "the file");
    const off_t before = out.Size();
    try {
        out.Write(line);
    } catch (const std::system_error&) {
        out.CutTo(before);
        throw;
    }
}

}  // namespace

void Append(std::string_view to, std::string_view call, const Members& details) {
    const std::filesystem::path& folder = Engine::Runtime::Settings().dataFolder;
    if (folder.empty()) return;

    Json object{{"to", to}, {"call", call}};
    object.update(ToJson(details));
    const std::string line = object.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

    try {
        std::error_code ignored;
        create_directories(folder, ignored);
        AppendLine(folder / kFileName, line);
    } catch (const std::exception& error) {
        // Set before the line is logged, so that a listener of the log that wrote here would not log again.
        if (Engine::PerRun<State>().failureTold.exchange(true)) return;
        Engine::Log::Error(fmt::format(
            "A call could not be written to {} and was dropped; the next failures of this run are not logged: {}",
            kFileName, error.what()));
    }
}

}  // namespace Platform::Outbox
