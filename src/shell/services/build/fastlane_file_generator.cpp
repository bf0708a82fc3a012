#include "shell/services/build/fastlane_file_generator.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "shell/core/text/text_templates.h"
#include "shell/services/cloud/application.h"

namespace Dravix::Shell::FastlaneFileGenerator {
namespace {

namespace fs = std::filesystem;

std::string EnvironmentVariable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// The files are run as code, and an application's name comes from the backend: no value may end its string.
std::string Escaped(const std::string& value) {
    std::string escaped;
    for (const char character : value) {
        if (character == '\\' || character == '\'') escaped += '\\';
        escaped += character;
    }
    return escaped;
}

/// A new file is private from its first moment, so that nobody can hold it open for what is written later.
void MakePrivateFile(const fs::path& path) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) throw std::system_error(errno, std::generic_category(), "Could not write " + path.string());
    close(file);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
}

void Generate(const std::string& templateFilePath, const fs::path& path, Replacements values) {
    for (auto& [key, value] : values) value = Escaped(*value);
    MakePrivateFile(path);
    TemplateFile::replace(templateFilePath, path, values);
}

}  // namespace

void CreateFastFile(const Application& app, const std::string& matchBranch, const fs::path& fastFilePath,
                    const std::string& templateFilePath) {
    const ApplicationStoreConfig& store = app.StoreConfig;
    const std::string workspace = EnvironmentVariable("WORKSPACE");
    const std::string storeFile = workspace + "/android_account_key/private_key.keystore";
    const std::string keyPassword = store.AndroidKeyStorePassword.empty()
                                        ? EnvironmentVariable("DEFAULT_KEY_STORE_PASSWORD")
                                        : store.AndroidKeyStorePassword;

    const JSONObject withoutPassword = app.ToJSON();
    withoutPassword["storeConfig"].Remove("androidKeystorePassword");
    Engine::Log::Info("TEST WITH WORKSPACE" + workspace + " so android should be " + storeFile);
    Engine::Log::Info("Application is: " + withoutPassword.ToString());

    Generate(templateFilePath, fastFilePath,
             {{"APP_NAME", app.Name},
              {"MATCH_BRANCH", matchBranch},
              {"IOS_APP_IDENTIFIER", store.iOSBundleId},
              {"PROJECT_KEY", "workspace"},
              {"PROJECT_PATH", EnvironmentVariable("IOS_WORKSPACE_PATH")},
              {"ANDROID_APP_IDENTIFIER", store.AndroidBundleId},
              {"ANDROID_STORE_FILE", storeFile},
              {"ANDROID_JSON_KEY", workspace + "/android_account_key/private_key.json"},
              {"ANDROID_STORE_PASSWORD", EnvironmentVariable("ANDROID_STORE_PASSWORD")},
              {"KEY_STORE_NAME", store.AndroidKeyStoreName.empty() ? app.Slug : store.AndroidKeyStoreName},
              {"KEY_STORE_PASSWORD", keyPassword}});
}

void CreateAppFile(const StoreAccount& account, const fs::path& path, const std::string& templateFilePath) {
    Generate(templateFilePath, path,
             {{"APP_ID", account.appId},
              {"APPLE_ID", account.appleId},
              {"ITC_TEAM_ID", account.itcTeamId},
              {"TEAM_ID", account.teamId}});
}

}  // namespace Dravix::Shell::FastlaneFileGenerator
