/*
 * Converts the stored winning shots between a JSON object, keyed by level name, and a map of shot
 * lists. Writing leaves out the timing of shots that have no period, and reading fills it in again
 * as 0, so such shots survive the round trip.
 */
#include "driver/stored_shots.h"

#include <fstream>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/storage/files.h"
#include "platform/desktop/folders.h"

namespace Holmira {
namespace {

std::string ToJson(const StoredShot& shot) {
    // A drag of (12, -300) at 0.5 with period 2 becomes {"drag": [12, -300], "at": 0.5000,
    // "period": 2.0000}. Times are rounded to four decimals.
    const std::string moment =
        shot.period > 0 ? fmt::format(R"(, "at": {:.4f}, "period": {:.4f})", shot.at, shot.period) : "";
    return fmt::format(R"({{"drag": [{}, {}]{}}})", shot.drag.x, shot.drag.y, moment);
}

}  // namespace

std::filesystem::path StoredShotsFile() {
    return Platform::ShareFolder() / "test-data/winning_shots.json";
}

ShotsByLevel ReadStoredShots(const std::filesystem::path& file) {
    // Parsing without exceptions gives a discarded value for a missing or malformed file, which is
    // no object either, so one check covers both.
    const auto document = nlohmann::json::parse(std::ifstream(file), nullptr, false);
    if (!document.is_object()) throw std::runtime_error(file.string() + " is missing, or is no JSON object");

    ShotsByLevel levels;
    for (const auto& [level, shots] : document.items()) {
        // A level whose list is empty gets no entry in the map.
        for (const nlohmann::json& shot : shots) {
            levels[level].push_back({.drag = {shot.at("drag").at(0).get<int>(), shot.at("drag").at(1).get<int>()},
                                     .at = shot.value("at", 0.0),
                                     .period = shot.value("period", 0.0)});
        }
    }
    return levels;
}

void WriteStoredShots(const ShotsByLevel& levels, const std::filesystem::path& file) {
    std::vector<std::string> lines;
    for (const auto& [level, shots] : levels) {
        std::vector<std::string> items;
        for (const StoredShot& shot : shots) items.push_back(ToJson(shot));
        // Dumping the name through the JSON library adds the quotes and escapes what needs it.
        lines.push_back(fmt::format("  {}: [{}]", nlohmann::json(level).dump(), fmt::join(items, ", ")));
    }
    Engine::Files::Replace(file, fmt::format("{{\n{}\n}}\n", fmt::join(lines, ",\n")));
}

}  // namespace Holmira
