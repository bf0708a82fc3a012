/*
 * Makes a throwaway key with a certificate that it signs itself, and writes them in the forms that
 * servers and clients load. The constructor does all the making; the other methods only read the
 * key and certificate, so they may be called in any order.
 */
#include "support/self_signed.h"

#include <stdexcept>

#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>

namespace Testing {
namespace {

using Engine::BytesOf;

// Runs one of OpenSSL's writers into memory and copies out the bytes. A null object throws as
// well, which catches an archive that could not be created.
template <class T>
std::string Written(int (*write)(BIO*, const T*), const T* object) {
    const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
    if (!object || write(memory.get(), object) != 1) throw std::runtime_error("A test's key could not be written");
    std::string bytes(BIO_ctrl_pending(memory.get()), '\0');
    BIO_read(memory.get(), bytes.data(), static_cast<int>(bytes.size()));
    return bytes;
}

}  // namespace

SelfSigned::SelfSigned(const std::string& name, Kind kind)
    : _key(kind == Kind::Rsa ? EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", std::size_t{2048})
                             : EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
           EVP_PKEY_free),
      _certificate(X509_new(), X509_free) {
    // Valid from an hour ago until an hour from now, so a small difference between clocks does no
    // harm.
    X509_gmtime_adj(X509_getm_notBefore(Certificate()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(Certificate()), 3600);
    X509_NAME* subject = X509_get_subject_name(Certificate());
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, BytesOf(name).data(), -1, -1, 0);
    // Issuer and subject are the same, as a self-signed certificate requires.
    X509_set_issuer_name(Certificate(), subject);
    X509_set_pubkey(Certificate(), Key());
    // Comes last, because the signature covers all the fields set above.
    X509_sign(Certificate(), Key(), EVP_sha256());
}

std::string SelfSigned::Pem() const {
    return Written(PEM_write_bio_X509, Certificate());
}

std::string SelfSigned::Pkcs12(const std::string& password) const {
    // Unloaded again, so that the code under test has to find RC2 for itself.
    const std::unique_ptr<OSSL_PROVIDER, decltype(&OSSL_PROVIDER_unload)> legacy(
        OSSL_PROVIDER_try_load(nullptr, "legacy", /*retain_fallbacks=*/1), OSSL_PROVIDER_unload);
    // The key is encrypted with triple DES and the certificate with 40-bit RC2, which comes from
    // the legacy provider. That is declared first and so outlives the archive.
    const std::unique_ptr<PKCS12, decltype(&PKCS12_free)> archive(
        PKCS12_create(password.c_str(), "privatekey", Key(), Certificate(), nullptr,
                      NID_pbe_WithSHA1And3_Key_TripleDES_CBC, NID_pbe_WithSHA1And40BitRC2_CBC, 0, 0, 0),
        PKCS12_free);
    return Written(i2d_PKCS12_bio, archive.get());
}

bool SelfSigned::HasSigned(std::string_view message, Engine::ByteView signature) const {
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // Compared with 1, because OpenSSL also reports errors as negative numbers, which would pass
    // as true.
    return EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, Key()) == 1 &&
           EVP_DigestVerify(context.get(), signature.data(), signature.size(), BytesOf(message).data(),
                            message.size()) == 1;
}

}  // namespace Testing
