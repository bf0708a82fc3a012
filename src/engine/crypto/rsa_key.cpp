/*
 * Loads a private RSA key from a PKCS#12 archive and signs messages with it, using SHA-256.
 * OpenSSL's handles are held by owners that release them on each way out, including a throw.
 * Failures go through `Fail`, which clears the error queue first.
 */
#include "engine/crypto/rsa_key.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>

namespace Engine {
namespace {

// Ties a handle to its release function, which is not called for null.
template <class T, class Result>
auto Owned(T* handle, Result (*release)(T*)) {
    return std::unique_ptr<T, Result (*)(T*)>(handle, release);
}

/// Leaves no error in OpenSSL's queue, where this thread's next TLS call would find it.
[[noreturn]] void Fail(const char* message) {
    ERR_clear_error();
    throw CryptoError(message);
}

}  // namespace

RsaKey RsaKey::FromPkcs12(ByteView file, const std::string& password) {
    // OpenSSL moves this pointer past what it has read.
    const unsigned char* start = file.data();
    const auto archive = Owned(d2i_PKCS12(nullptr, &start, static_cast<long>(file.size())), PKCS12_free);
    if (!archive) Fail("The key file is not in PKCS#12 format.");

    // Service-account files still wrap their certificate in RC2, which only the legacy provider has.
    const auto legacy = Owned(OSSL_PROVIDER_try_load(nullptr, "legacy", /*retain_fallbacks=*/1), OSSL_PROVIDER_unload);

    EVP_PKEY* key = nullptr;
    if (PKCS12_parse(archive.get(), password.c_str(), &key, nullptr, nullptr) != 1) {
        Fail("The key file is damaged, or its password is wrong.");
    }
    RsaKey result;
    // The key gets its owner before it is checked, so that `Fail` cannot leak it.
    result._key = Owned(key, EVP_PKEY_free);
    if (!key || !EVP_PKEY_is_a(key, "RSA")) Fail("The key file holds no private RSA key.");
    return result;
}

Bytes RsaKey::SignSha256(ByteView message) const {
    const auto context = Owned(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // This size is an upper bound; signing sets `length` to the bytes really written.
    Bytes signature(EVP_PKEY_get_size(_key.get()));
    std::size_t length = signature.size();
    if (!context || EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, _key.get()) != 1 ||
        EVP_DigestSign(context.get(), signature.data(), &length, message.data(), message.size()) != 1) {
        Fail("The message could not be signed.");
    }
    signature.resize(length);
    return signature;
}

}  // namespace Engine
