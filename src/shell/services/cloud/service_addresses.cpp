#include "shell/services/cloud/service_addresses.h"

#include "engine/reflect/type_builder.h"

namespace Dravix::Shell {

void ServiceAddresses::Describe(Engine::TypeBuilder<ServiceAddresses>& type) {
    type.Field("backendHost", &ServiceAddresses::backendHost)
        .Field("identitiesUrl", &ServiceAddresses::identitiesUrl)
        .Field("logServiceUrl", &ServiceAddresses::logServiceUrl)
        .Field("mediaCdnHost", &ServiceAddresses::mediaCdnHost)
        .Field("storageBucketUrl", &ServiceAddresses::storageBucketUrl)
        .Field("profilePictureUrl", &ServiceAddresses::profilePictureUrl);
}

}  // namespace Dravix::Shell
