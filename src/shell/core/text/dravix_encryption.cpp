/*
 * Enciphers text under a key that is derived anew for each message, and packs what deciphering
 * needs into the message itself. Encrypt lays out 32 bytes of salt, 32 of initialisation vector
 * and then the cipher text, and Decrypt cuts that same layout apart, so the two must change
 * together.
 */
#include "shell/core/text/dravix_encryption.h"

#include "engine/crypto/base64.h"
#include "engine/crypto/keys.h"
#include "engine/crypto/rijndael256.h"
#include "engine/reflect/type_builder.h"
#include "shell/core/log/shell_log.h"

namespace Dravix::Shell {
namespace {

using namespace Engine;

constexpr int Keysize = 256;
// Goes into the key, as the key size does: texts enciphered under another count no longer
// decipher.
constexpr int DerivationIterations = 1000;
/// Of the key, and also of the salt and the initialisation vector.
constexpr int kBytes = Keysize / 8;

Rijndael256 CipherFor(ByteView salt) {
    const std::string& passPhrase = EncryptionSettings::Instance().passPhrase;
    if (passPhrase.empty()) throw CryptoError("This build has no passphrase.");
    return Rijndael256(Pbkdf2HmacSha1(passPhrase, salt, DerivationIterations, kBytes));
}

}  // namespace

void EncryptionSettings::Describe(TypeBuilder<EncryptionSettings>& type) {
    type.Field("passPhrase", &EncryptionSettings::passPhrase, Access::NonPublic);
}

std::string DravixEncryption::Encrypt(std::string_view plainText) try {
    Bytes message = SecureRandomBytes(2 * kBytes);
    const ByteView header = message;
    // The header is a view into the message, so it must be used up before the insert below, which
    // can move the buffer.
    const Bytes cipher = CipherFor(header.first(kBytes)).Encrypt(BytesOf(plainText), header.last(kBytes));
    message.insert(message.end(), cipher.begin(), cipher.end());
    return ToBase64(message);
} catch (const std::exception& error) {
    ShellLog::LogError(error);
    throw;
}

std::string DravixEncryption::Decrypt(std::string_view cipherText) try {
    const Bytes bytes = FromBase64(cipherText);
    const ByteView message = bytes;
    // With fewer than 64 bytes, the views below would reach past the end.
    if (message.size() < 2 * kBytes) throw CryptoError("The cipher text is too short.");
    const Bytes plain =
        CipherFor(message.first(kBytes)).Decrypt(message.subspan(2 * kBytes), message.subspan(kBytes, kBytes));
    return {plain.begin(), plain.end()};
} catch (const std::exception& error) {
    ShellLog::LogError(error);
    throw;
}

}  // namespace Dravix::Shell
