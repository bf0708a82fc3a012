#include "shell/services/register_types.h"

#include "engine/reflect/type_builder.h"
#include "shell/services/build/symbols_manager.h"
#include "shell/services/cloud/application_settings.h"
#include "shell/services/cloud/service_addresses.h"
#include "shell/services/cloud/workspace_settings.h"
#include "shell/services/device/dravixer_checker.h"
#include "shell/services/device/environment_checker.h"
#include "shell/services/language/localized_text_behaviour.h"

namespace Dravix::Shell {

void RegisterServiceTypes() {
    Engine::Register<ApplicationSettings, ServiceAddresses, SymbolsManager, WorkspaceSettings>();
    Engine::Register<EnvironmentCheckerBehaviour, IsDravixerAsset, LocalizedTextBehaviour>();
}

}  // namespace Dravix::Shell
