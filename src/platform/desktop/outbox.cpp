#include "platform/desktop/outbox.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/runtime.h"

namespace Platform::Outbox {
namespace {

using Json = nlohmann::ordered_json;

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

void DropOlderHalf(const std::filesystem::path& file, std::uintmax_t size) {
    std::ifstream old(file, std::ios::binary);
    old.seekg(static_cast<std::streamoff>(size - std::min(size, kMaxBytes / 2)));
    old.ignore(std::numeric_limits<std::streamsize>::max(), '\n');

    std::filesystem::path shorter = file;
    shorter += ".new";
    std::ofstream(shorter, std::ios::binary) << old.rdbuf();
    std::error_code ignored;
    rename(shorter, file, ignored);
}

}  // namespace

void Append(std::string_view to, std::string_view call, const Members& details) {
    const std::filesystem::path& folder = Engine::Runtime::Settings().dataFolder;
    if (folder.empty()) return;

    Json object{{"to", to}, {"call", call}};
    object.update(ToJson(details));
    const std::string line = object.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

    const std::filesystem::path file = folder / kFileName;
    std::error_code error;
    create_directories(folder, error);
    const std::uintmax_t size = file_size(file, error);
    if (!error && size + line.size() > kMaxBytes) DropOlderHalf(file, size);
    std::ofstream(file, std::ios::binary | std::ios::app) << line;
}

}  // namespace Platform::Outbox
