/*
 * Computes a text's CRC with zlib; an empty text gives 0.
 */
#include "engine/crypto/crc32.h"

#include <zlib.h>

#include "engine/crypto/bytes.h"

namespace Engine {

std::uint32_t Crc32(std::string_view text) {
    return crc32_z(0, BytesOf(text).data(), text.size());
}

}  // namespace Engine
