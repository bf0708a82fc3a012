#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/desktop/outbox.h"
#include "shell/core/json/json.h"

namespace Testing {

/// The calls in a data folder's outbox: all, or those to one receiver.
inline std::vector<Dravix::Shell::JSONNode> OutboxCalls(const std::filesystem::path& dataFolder,
                                                        std::string_view to = {}) {
    std::vector<Dravix::Shell::JSONNode> calls;
    std::ifstream file(dataFolder / Platform::Outbox::kFileName);
    for (std::string line; std::getline(file, line);) {
        const Dravix::Shell::JSONNode call = Dravix::Shell::JSON::Parse(line);
        if (to.empty() || call["to"].Value() == to) calls.push_back(call);
    }
    return calls;
}

}  // namespace Testing
