#pragma once

#include <array>

#include "engine/crypto/bytes.h"

namespace Engine {

/// Rijndael with a 256-bit key and a 256-bit block, in CBC mode with PKCS#7 padding. AES is the same cipher with a
/// 128-bit block, and the only form that OpenSSL has. Whatever fails throws `CryptoError`.
class Rijndael256 {
public:
    /// The bytes of a key, a block and an initialisation vector.
    static constexpr std::size_t kSize = 32;
    using Block = std::array<std::uint8_t, kSize>;

    explicit Rijndael256(ByteView key);

    Bytes Encrypt(ByteView plain, ByteView initialisationVector) const;
    Bytes Decrypt(ByteView cipher, ByteView initialisationVector) const;

private:
    static constexpr int kRounds = 14;

    Block EncryptBlock(Block block) const;
    Block DecryptBlock(Block block) const;

    std::array<Block, kRounds + 1> _roundKeys{};
};

}  // namespace Engine
