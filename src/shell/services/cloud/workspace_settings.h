#pragma once

#include <string>
#include <vector>

#include "shell/core/json/json.h"
#include "shell/core/singletons/asset_singleton.h"
#include "shell/services/cloud/environment.h"

namespace Dravix::Shell {

class Smurf;

/// Which backend the build talks to, under which publisher identity it is made, and the symbols that it manages.
class WorkspaceSettings final : public AssetSingleton<WorkspaceSettings> {
public:
    using ENVIRONMENT = Shell::ENVIRONMENT;

    static constexpr const char* CACHE_KEY = "WORKSPACE_SETTINGS";

    static void Describe(Engine::TypeBuilder<WorkspaceSettings>& type);

    /// The asset, once it has published its symbols.
    static WorkspaceSettings& Get();

    /// The environment of cache keys and member sessions. On a device it does not follow `Environment`.
    static ENVIRONMENT GetEnvironment() { return ENVIRONMENT::PRODUCTION; }

    ENVIRONMENT Environment = ENVIRONMENT::PRODUCTION;
    std::string LocalIP;
    int RequestTimeout = 5000;
    std::vector<std::string> CustomSymbols;
    std::string BuildTeamName;

    /// The backend's base address, by default that of `Environment`. Throws when the build has none for it.
    std::string GetUrl(OptionalEnvironment environment = {}) const;
    std::string GetEnvironmentSymbol() const;
    bool IsOnDravixTeam() const { return BuildTeamName == "Dravix"; }

    /// The JSON text of the loaded identity that `BuildTeamName` names.
    std::optional<std::string> ActiveSmurf() const;
    /// Builds under that identity from now on. Throws when none of that name is loaded.
    std::shared_ptr<Smurf> SetActifSmurf(const std::string& smurfName);

    /// Applies an editor's form, if there is one, and publishes the build symbols. In a form "customSymbols" is an
    /// object of switches, where `Init` and `ToJSON` have an array of names.
    void Save(const JSONObject& json = nullptr);

    /// Members that are missing leave their fields alone.
    void Init(const JSONObject& json);
    JSONObject ToJSON() const;

private:
    void ReplaceCustomSymbols(const JSONObject& switches);
};

}  // namespace Dravix::Shell
