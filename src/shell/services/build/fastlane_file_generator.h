#pragma once

#include <filesystem>
#include <string>

namespace Dravix::Shell {

class Application;

/// Writes the two files that configure a release, for the build machine. A template is a file of content/resources,
/// such as "Release/Fastfile", and has each placeholder between single quotes: the values are escaped for that. The
/// result holds passwords, so only its owner can read it. Its folder is made if it is missing.
namespace FastlaneFileGenerator {

/// Also takes these environment variables: WORKSPACE, IOS_WORKSPACE_PATH, ANDROID_STORE_PASSWORD and, for an
/// application with no password of its own, DEFAULT_KEY_STORE_PASSWORD.
void CreateFastFile(const Application& app, const std::string& matchBranch, const std::filesystem::path& fastFilePath,
                    const std::string& templateFilePath);

struct StoreAccount {
    std::string appId;
    std::string appleId;
    std::string itcTeamId;
    std::string teamId;
};

void CreateAppFile(const StoreAccount& account, const std::filesystem::path& path, const std::string& templateFilePath);

}  // namespace FastlaneFileGenerator
}  // namespace Dravix::Shell
