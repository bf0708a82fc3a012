/*
 * Hashes bytes into a 16-byte digest with OpenSSL, and throws if the library does not provide MD5.
 */
#include "engine/crypto/md5.h"

#include <openssl/evp.h>

namespace Engine {

std::array<std::uint8_t, 16> Md5(ByteView bytes) {
    std::array<std::uint8_t, 16> digest{};
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
        throw CryptoError("MD5 is not available.");
    }
    return digest;
}

}  // namespace Engine
