#pragma once

#include <string>

#include "shell/core/singletons/asset_singleton.h"

namespace Dravix::Analytics {

/// Where the studio's events go, and under which service account. Each build brings its own.
class PubSubSettings final : public Shell::AssetSingleton<PubSubSettings> {
public:
    static void Describe(Engine::TypeBuilder<PubSubSettings>& type);

    std::string projectId;      ///< Empty: nothing is published.
    std::string endpoint;       ///< With its scheme and no closing slash.
    std::string tokenEndpoint;  ///< The whole address, down to "/oauth2/v4/token".
    std::string scope;
    std::string serviceAccount;
    std::string keyPassword;

    /// The content path of the account's PKCS#12 file.
    std::string KeyFile() const { return "resources/PubSubGCP/" + projectId + ".p12"; }

    std::string PublishUrl(const std::string& topic) const {
        return endpoint + "/v1/projects/" + projectId + "/topics/" + topic + ":publish";
    }
};

}  // namespace Dravix::Analytics
