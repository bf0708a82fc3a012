#include "platform/desktop/outbox.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/runtime.h"
#include "engine/storage/files.h"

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

/// Keeps the newest lines of the file that fill at most `keep` bytes. A copy that fails leaves the file as it was.
void KeepNewestLines(const std::filesystem::path& file, std::size_t keep) {
    const std::optional<std::string> text = Engine::Files::Read(file);
    if (!text) throw std::runtime_error("reading it: the file could not be read");
    // From the byte before the kept part: when that is a line's end, the kept part starts with a whole line.
    std::string_view newest = *text;
    newest.remove_prefix(newest.size() - std::min(newest.size(), keep + 1));
    const std::size_t lineEnd = newest.find('\n');
    newest.remove_prefix(lineEnd == std::string_view::npos ? newest.size() : lineEnd + 1);
    Engine::Files::Replace(file, newest);
}

/// Appends one whole line, or leaves the file as it was.
void AppendLine(const std::filesystem::path& file, const std::string& line) {
    if (line.size() > kMaxBytes) {
        throw std::length_error(fmt::format("the call's {} bytes are more than the file may hold", line.size()));
    }
    std::error_code missing;
    if (const std::uintmax_t size = file_size(file, missing); !missing && size + line.size() > kMaxBytes) {
        KeepNewestLines(file, std::min(kMaxBytes / 2, kMaxBytes - line.size()));
    }
    Engine::Files::Append(file, line);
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
