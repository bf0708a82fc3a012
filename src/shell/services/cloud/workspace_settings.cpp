#include "shell/services/cloud/workspace_settings.h"

#include <stdexcept>

#include "engine/reflect/type_builder.h"
#include "shell/services/build/symbols_manager.h"
#include "shell/services/cloud/service_addresses.h"
#include "shell/services/cloud/smurf_controller.h"

namespace Dravix::Shell {
namespace {

std::shared_ptr<Smurf> FindSmurf(const std::string& name) {
    for (const auto& smurf : SmurfController::Smurves()) {
        if (smurf->Name == name) return smurf;
    }
    return nullptr;
}

}  // namespace

void WorkspaceSettings::Describe(Engine::TypeBuilder<WorkspaceSettings>& type) {
    type.Field("Environment", &WorkspaceSettings::Environment)
        .Field("LocalIP", &WorkspaceSettings::LocalIP)
        .Field("RequestTimeout", &WorkspaceSettings::RequestTimeout)
        .Field("CustomSymbols", &WorkspaceSettings::CustomSymbols)
        .Field("BuildTeamName", &WorkspaceSettings::BuildTeamName);
}

WorkspaceSettings& WorkspaceSettings::Get() {
    Instance().Save();
    return Instance();
}

std::string WorkspaceSettings::GetUrl(OptionalEnvironment environment) const {
    switch (environment.value_or(Environment)) {
        case ENVIRONMENT::LOCAL: return "http://" + LocalIP + ":3000";
        case ENVIRONMENT::PRODUCTION: {
            // With no host, the first piece of a request's route would be taken for one.
            const std::string& host = ServiceAddresses::Instance().backendHost;
            if (host.empty()) throw std::runtime_error("This build has no backend host.");
            return "https://" + host;
        }
    }
    throw std::runtime_error("You have to specifie your environment in the Dravix Admin Editor Settings Window.");
}

std::string WorkspaceSettings::GetEnvironmentSymbol() const {
    switch (Environment) {
        case ENVIRONMENT::PRODUCTION: return "KV_PRODUCTION";
        case ENVIRONMENT::LOCAL: return "KV_LOCAL";
    }
    return {};
}

std::optional<std::string> WorkspaceSettings::ActiveSmurf() const {
    const auto smurf = FindSmurf(BuildTeamName);
    return smurf ? std::optional(smurf->ToString()) : std::nullopt;
}

std::shared_ptr<Smurf> WorkspaceSettings::SetActifSmurf(const std::string& smurfName) {
    auto smurf = FindSmurf(smurfName);
    if (!smurf) throw std::runtime_error("NO SMURF FOUND FOR NAME :" + smurfName);
    BuildTeamName = smurfName;
    Save();
    return smurf;
}

void WorkspaceSettings::Save(const JSONObject& json) {
    Init(json);
    SymbolsManager::Get().SetDependentSymbol("ENVIRONMENT", GetEnvironmentSymbol());
    if (const JSONNode switches = json["customSymbols"]; switches.IsObject()) ReplaceCustomSymbols(switches.AsObject());
    SymbolsManager::Get().Save();
    SaveAssets();
}

void WorkspaceSettings::ReplaceCustomSymbols(const JSONObject& switches) {
    SymbolsManager& symbols = SymbolsManager::Get();
    for (const std::string& old : CustomSymbols) {
        if (!switches.Has(old)) symbols.RemoveIndependentSymbol(old);
    }
    CustomSymbols = switches.Keys();
    for (const auto& [symbol, isActive] : switches) symbols.AffectIndependentSymbol(symbol, isActive.ToBool());
}

void WorkspaceSettings::Init(const JSONObject& json) {
    Environment = Engine::ParseEnum<ENVIRONMENT>(json["environment"].Value()).value_or(Environment);
    LocalIP = json["localIP"].ToText().value_or(LocalIP);
    BuildTeamName = json["buildTeamName"].ToText().value_or(BuildTeamName);
    if (json.Has("requestTimeout")) RequestTimeout = json["requestTimeout"].ToInt();
    if (const JSONNode names = json["customSymbols"]; names.IsArray()) {
        CustomSymbols.clear();
        for (const JSONNode& symbol : names.AsArray()) CustomSymbols.push_back(symbol.Value());
    }
}

JSONObject WorkspaceSettings::ToJSON() const {
    JSONObject json{{"environment", Engine::NameOf(Environment)},
                    {"requestTimeout", RequestTimeout},
                    {"buildTeamName", BuildTeamName},
                    {"customSymbols", JSONArray::Of(CustomSymbols)}};
    json["localIP"] = LocalIP;
    return json;
}

}  // namespace Dravix::Shell
