#pragma once

#include <array>

#include "engine/crypto/bytes.h"

namespace Engine {

/// A fingerprint for naming things. It protects nothing.
std::array<std::uint8_t, 16> Md5(ByteView bytes);

}  // namespace Engine
