#pragma once

#include <memory>
#include <string>

#include "engine/crypto/bytes.h"

struct evp_pkey_st;
struct x509_st;

namespace Testing {

/// A new key, and a certificate that is signed with it. No key is kept in the repository.
class SelfSigned {
public:
    enum class Kind { EllipticCurve, Rsa };

    SelfSigned(const std::string& name, Kind kind);

    evp_pkey_st* Key() const { return _key.get(); }
    x509_st* Certificate() const { return _certificate.get(); }
    std::string Pem() const;

    /// The bytes of a PKCS#12 file, in the old ciphers that service accounts' files still use.
    std::string Pkcs12(const std::string& password) const;

    /// Whether that is this key's signature of the message's SHA-256 digest.
    bool HasSigned(std::string_view message, Engine::ByteView signature) const;

private:
    std::shared_ptr<evp_pkey_st> _key;
    std::shared_ptr<x509_st> _certificate;
};

}  // namespace Testing
