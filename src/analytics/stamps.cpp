/*
 * Makes timestamps from the engine's clock and identifiers from secure random bytes.
 */
#include "analytics/stamps.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/crypto/keys.h"

namespace Dravix::Analytics {

std::int64_t UnixSeconds() {
    return std::chrono::floor<std::chrono::seconds>(Engine::Time::Now().time_since_epoch()).count();
}

std::string UtcDate() {
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", fmt::gmtime(static_cast<std::time_t>(UnixSeconds())));
}

std::string NewGuid() {
    Engine::Bytes bytes = Engine::SecureRandomBytes(16);
    // The masks keep the random low bits and fix the high ones: 0xab becomes 0x4b here, and 0xff
    // becomes 0xbf in byte 8.
    bytes[6] = (bytes[6] & 0x0f) | 0x40;  // Version 4 and its variant, as in RFC 4122.
    bytes[8] = (bytes[8] & 0x3f) | 0x80;
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string NewHyphenatedGuid() {
    std::string guid = NewGuid();
    // Each position counts the hyphens already inserted, so they must go in ascending order to
    // give groups of 8, 4, 4, 4 and 12 digits.
    for (const std::size_t position : {8, 13, 18, 23}) guid.insert(position, "-");
    return guid;
}

}  // namespace Dravix::Analytics
