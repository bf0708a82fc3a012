#pragma once

#include <string>
#include <string_view>

namespace Holmira {

class Golfer;

/// Carries out one line of the playtest's language on a running game, and answers with one line of JSON:
/// `{"error":"..."}` when it cannot. docs/tools.md lists the commands.
std::string RunCommand(Golfer& golfer, std::string_view line);

}  // namespace Holmira
