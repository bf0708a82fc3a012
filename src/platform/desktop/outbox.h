#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// What a phone would hand to a vendor SDK or a plug-in, the desktop's stand-ins append to `outbox.jsonl` in the
/// data folder, one JSON object for each call.
namespace Platform::Outbox {

inline constexpr std::string_view kFileName = "outbox.jsonl";

/// A file that would grow beyond this many bytes first keeps only its newest lines: at most half of this, and few
/// enough to leave room for the new one.
inline constexpr std::uintmax_t kMaxBytes = 1 << 20;

struct Member;
using Members = std::vector<Member>;

/// One member of a JSON object.
struct Member {
    std::string name;
    std::variant<bool, std::int64_t, double, std::string, Members> value;
};

/// Writes `{"to":...,"call":...}` with the details after them, as one whole line or not at all: a call that cannot be
/// written whole (the disk is full, the older lines cannot be dropped, it is longer than `kMaxBytes`) is dropped, and
/// leaves the file as it was. The first such call of a run is logged as an error.
///
///     Outbox::Append("amplitude", "event", {{"name", "start game"}, {"parameters", Outbox::Members{{"level", 3}}}});
void Append(std::string_view to, std::string_view call, const Members& details = {});

}  // namespace Platform::Outbox
