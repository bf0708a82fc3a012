/*
 * Makes key bytes with OpenSSL, either random or derived from a passphrase, and throws
 * `CryptoError` when a call reports failure.
 */
#include "engine/crypto/keys.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Engine {

Bytes SecureRandomBytes(int count) {
    Bytes bytes(count);
    if (RAND_bytes(bytes.data(), count) != 1) throw CryptoError("The system gives no random bytes.");
    return bytes;
}

Bytes Pbkdf2HmacSha1(std::string_view passphrase, ByteView salt, int iterations, int length) {
    Bytes key(length);
    // The same passphrase, salt, iterations and length give the same key again.
    if (PKCS5_PBKDF2_HMAC_SHA1(passphrase.data(), static_cast<int>(passphrase.size()), salt.data(),
                               static_cast<int>(salt.size()), iterations, length, key.data()) != 1) {
        throw CryptoError("The key could not be derived.");
    }
    return key;
}

}  // namespace Engine
