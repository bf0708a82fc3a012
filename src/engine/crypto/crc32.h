#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

/// The CRC-32 of IEEE 802.3.
std::uint32_t Crc32(std::string_view text);

}  // namespace Engine
