#pragma once

#include <string>

#include "engine/crypto/bytes.h"

namespace Engine {

/// The standard alphabet, with padding and without line breaks.
std::string ToBase64(ByteView bytes);

/// With "-" and "_" for "+" and "/", and without padding.
std::string ToBase64Url(ByteView bytes);

/// Reads the standard form, and skips white space. Throws `CryptoError` for any other text.
Bytes FromBase64(std::string_view text);

}  // namespace Engine
