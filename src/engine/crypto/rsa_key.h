#pragma once

#include <memory>
#include <string>

#include "engine/crypto/bytes.h"

struct evp_pkey_st;

namespace Engine {

/// A private RSA key. Copies share it, and any thread may use it.
class RsaKey {
public:
    /// Opens the bytes of a PKCS#12 file. Throws `CryptoError` for a damaged file, a wrong password or a key of
    /// another kind.
    static RsaKey FromPkcs12(ByteView file, const std::string& password);

    /// The PKCS#1 v1.5 signature of the message's SHA-256 digest, which a JWT calls RS256.
    Bytes SignSha256(ByteView message) const;

private:
    RsaKey() = default;

    std::shared_ptr<evp_pkey_st> _key;
};

}  // namespace Engine
