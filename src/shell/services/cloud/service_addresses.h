#pragma once

#include <string>

#include "shell/core/singletons/asset_singleton.h"

namespace Dravix::Shell {

/// Where the studio's servers are. Each build brings its own; a service with no address is never contacted.
class ServiceAddresses final : public AssetSingleton<ServiceAddresses> {
public:
    static void Describe(Engine::TypeBuilder<ServiceAddresses>& type);

    std::string backendHost;    ///< With no scheme: the backend is always reached over https.
    std::string identitiesUrl;  ///< The publisher-identities service, with its scheme and no closing slash.
    std::string logServiceUrl;  ///< The log collection service, likewise.

    std::string mediaCdnHost;       ///< In a picture's URL, each of these two stands for the other.
    std::string storageBucketUrl;   ///< The editor reads from this one.
    std::string profilePictureUrl;  ///< The social network's endpoint, with no closing slash.
};

}  // namespace Dravix::Shell
