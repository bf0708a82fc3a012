/*
 * Loads the settings on first use and keeps them in per-run state, so later calls get the same
 * object. The stored list is not used as it is: it is rebuilt from the registered subclasses,
 * which decide what kinds appear.
 */
#include "analytics/analytics_provider_config.h"

#include <algorithm>

#include "engine/content/resources.h"
#include "engine/reflect/type_builder.h"
#include "shell/core/reflection/types_getter.h"
#include "shell/core/text/ascii.h"

namespace Dravix::Analytics {
namespace {

struct State {
    std::shared_ptr<AnalyticsProviderConfig> instance;
};

template <class Assets>
std::shared_ptr<AnalyticsConfigTemplate> FirstOfType(const Assets& assets, const Engine::Type& type) {
    for (const auto& asset : assets) {
        // The exact type must match, since a cast would also accept an entry of a derived kind.
        // Null entries are skipped, and of two entries of one kind the first wins.
        if (const Engine::Asset* each = asset.get(); each && typeid(*each) == *type.id) {
            return std::static_pointer_cast<AnalyticsConfigTemplate>(asset);
        }
    }
    return nullptr;
}

}  // namespace

void AnalyticsProviderConfig::Describe(Engine::TypeBuilder<AnalyticsProviderConfig>& type) {
    type.Field("configurations", &AnalyticsProviderConfig::configurations);
}

AnalyticsProviderConfig& AnalyticsProviderConfig::Instance() {
    std::shared_ptr<AnalyticsProviderConfig>& instance = Engine::PerRun<State>().instance;
    if (!instance) {
        instance = Engine::Resources::LoadOrDefault<AnalyticsProviderConfig>(std::string(filePath) + "/" + fileName);
        instance->SetupConfiguration();
    }
    return *instance;
}

AnalyticsProviderConfig::Entries AnalyticsProviderConfig::GetTypesOfAnalyticsConfig() const {
    Entries entries;
    for (const Engine::Type* type : Shell::TypesGetter::GetTypesThatInheritFrom<AnalyticsConfigTemplate>()) {
        auto entry = FirstOfType(configurations, *type);
        if (!entry) entry = FirstOfType(Engine::Resources::Loaded(), *type);
        entries.push_back(entry ? entry : type->Create<AnalyticsConfigTemplate>());
    }
    // Compared in lower case, so that capitals do not affect the order: "alpha" comes before
    // "Beta".
    std::ranges::sort(entries, {}, [](const auto& entry) { return Shell::ToLower(entry->Name()); });
    return entries;
}

}  // namespace Dravix::Analytics
