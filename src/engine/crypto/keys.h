#pragma once

#include "engine/crypto/bytes.h"

namespace Engine {

/// Bytes that nobody can predict, whatever the run's seed.
Bytes SecureRandomBytes(int count);

/// A key of `length` bytes, derived from a passphrase as in RFC 2898.
Bytes Pbkdf2HmacSha1(std::string_view passphrase, ByteView salt, int iterations, int length);

}  // namespace Engine
