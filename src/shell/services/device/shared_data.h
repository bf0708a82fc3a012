#pragma once

#include <optional>
#include <string>

/// Enciphered texts that the studio's apps on one device would share. On Android the shared file needs a permission
/// that we do not want to ask players for, so nothing is stored and nothing is found.
namespace Dravix::Shell::SharedData {

inline constexpr const char* prefix = "SharedData_";
inline constexpr const char* AndroidFileName = "/Android/data/SharedData.zqlt";

void Init();

/// Throws when the build has no passphrase.
void SetString(const std::string& key, const std::string& value);
std::optional<std::string> GetString(const std::string& key);

/// Whether the user has allowed writing to external storage. It never asks.
bool CanShareData();

}  // namespace Dravix::Shell::SharedData
