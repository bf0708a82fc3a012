#include "shell/services/cloud/application.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/core/per_run.h"
#include "platform/device.h"

namespace Dravix::Shell {
namespace {

int ParseVersionPiece(const std::string& piece) {
    int number = 0;
    const char* end = piece.data() + piece.size();
    const auto [stop, error] = std::from_chars(piece.data(), end, number);
    if (error != std::errc() || stop != end) throw std::invalid_argument("\"" + piece + "\" is not a whole number.");
    return number;
}

}  // namespace

void ApplicationStoreConfig::Init(const JSONObject& json) {
    iOSBundleId = json["iosBundleId"].ToText().value_or(iOSBundleId);
    AndroidBundleId = json["androidBundleId"].ToText().value_or(AndroidBundleId);
    AndroidKeyStoreName = json["androidKeystoreName"].Value();
    AndroidKeyStorePassword = json["androidKeystorePassword"].Value();
}

JSONObject ApplicationStoreConfig::ToJSON() const {
    return {{"iosBundleId", iOSBundleId},
            {"androidBundleId", AndroidBundleId},
            {"androidKeystoreName", AndroidKeyStoreName},
            {"androidKeystorePassword", AndroidKeyStorePassword}};
}

Application::Application() {
    if (const auto* device = Engine::FindService<Platform::Device>()) VersionNumber = device->AppVersion();
    if (VersionNumber.empty()) VersionNumber = "0.1.0";
}

void Application::Init(const JSONObject& json) {
    Name = json["name"].Value();
    Slug = json["slug"].Value();
    IconURL = json["icon_url"].Value();
    OrgSlug = json["OrganizationSlug"].Value();
    VersionNumber = json["versionNumber"].ToText().value_or(VersionNumber);
    if (json.Has("buildNumber")) BuildNumber = json["buildNumber"].ToInt();
    isArchived = json["isArchived"].ToBool();

    StoreConfig = {};
    if (json.Has("storeConfig")) StoreConfig.Init(json["storeConfig"].AsObject());
    ModulesConfig.clear();
    if (json.Has("modules")) {
        for (const auto& [key, config] : json["modules"].AsObject()) ModulesConfig[key] = config.AsObject();
    }
}

JSONObject Application::ToJSON() const {
    return {{"name", Name},
            {"slug", Slug},
            {"OrganizationSlug", OrgSlug},
            {"versionNumber", VersionNumber},
            {"buildNumber", BuildNumber},
            {"icon_url", IconURL},
            {"isArchived", isArchived},
            {"storeConfig", StoreConfig.ToJSON()},
            {"modules", DictionnaryExtensions::ConvertToJSON(ModulesConfig)}};
}

int Application::GetAndroidVersionCode() const {
    if (std::ranges::count(VersionNumber, '.') != 2) {
        throw std::invalid_argument("Your Version Number should be M.m.b (3 digits).");
    }
    std::istringstream pieces(VersionNumber);
    std::int64_t code = BuildNumber;
    for (const std::int64_t weight : {1'000'000, 10'000, 100}) {
        std::string piece;
        std::getline(pieces, piece, '.');
        code += weight * ParseVersionPiece(piece);
    }
    if (!std::in_range<int>(code)) throw std::out_of_range("Version " + VersionNumber + " is too high for a code.");
    return static_cast<int>(code);
}

}  // namespace Dravix::Shell
