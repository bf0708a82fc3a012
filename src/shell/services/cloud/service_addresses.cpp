#include "shell/services/cloud/service_addresses.h"

#include "engine/reflect/type_builder.h"

namespace Dravix::Shell {

void ServiceAddresses::Describe(Engine::TypeBuilder<ServiceAddresses>& type) {
    type.Field("backendHost", &ServiceAddresses::backendHost)
        .Field("identitiesUrl", &ServiceAddresses::identitiesUrl)
        .Field("logServiceUrl", &ServiceAddresses::logServiceUrl);
}

}  // namespace Dravix::Shell
