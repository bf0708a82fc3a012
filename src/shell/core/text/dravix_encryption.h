#pragma once

#include <string>
#include <string_view>

#include "shell/core/singletons/asset_singleton.h"

namespace Dravix::Shell {

/// The cipher's secret. A build brings it along as the resource "EncryptionSettings"; the repository holds none.
class EncryptionSettings final : public AssetSingleton<EncryptionSettings> {
public:
    static void Describe(Engine::TypeBuilder<EncryptionSettings>& type);

    std::string passPhrase;
};

/// Enciphers texts under the build's passphrase. A failure, also for want of a passphrase, is logged and thrown as an
/// `Engine::CryptoError`. Any thread may call these once the main thread has fetched the settings.
namespace DravixEncryption {

/// Base64 of a fresh salt, a fresh initialisation vector and the Rijndael-256 cipher text.
std::string Encrypt(std::string_view plainText);
std::string Decrypt(std::string_view cipherText);

}  // namespace DravixEncryption
}  // namespace Dravix::Shell
