#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace Engine {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// The text's own bytes, valid for as long as the text is.
inline ByteView BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// Data that cannot be decoded, deciphered or opened.
class CryptoError final : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

}  // namespace Engine
