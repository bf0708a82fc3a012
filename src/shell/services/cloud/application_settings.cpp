#include "shell/services/cloud/application_settings.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"
#include "shell/core/collections/serializable_maps.h"

namespace Dravix::Shell {

void ApplicationSettings::Describe(Engine::TypeBuilder<ApplicationSettings>& type) {
    type.Field("customCachePrefix", &ApplicationSettings::customCachePrefix)
        .Field("applications", &ApplicationSettings::applications)
        .Field("selectedApplication", &ApplicationSettings::selectedApplication);
}

JSONNode ApplicationSettings::GetJSON(const std::string& slug, const JSONObject& defaultValue) const {
    if (slug.empty() || !hasKey(slug)) return defaultValue;
    try {
        return JSON::Parse(applications.at(slug));
    } catch (const JSONParseError&) {
        return defaultValue;
    }
}

std::shared_ptr<Application> ApplicationSettings::GetApplication(const std::string& slug,
                                                                 std::shared_ptr<Application> defaultValue) const {
    const JSONNode json = GetJSON(slug);
    return json.IsObject() ? JSONExtensions::ConvertInto<Application>(json.AsObject()) : std::move(defaultValue);
}

std::vector<std::string> ApplicationSettings::GetOrganizationsSlug() const {
    std::vector<std::string> slugs;
    for (const auto& application : AllApplications()) {
        if (std::ranges::count(slugs, application->OrgSlug) == 0) slugs.push_back(application->OrgSlug);
    }
    return slugs;
}

RecordList<Application> ApplicationSettings::GetApplications(const std::string& orgSlug) const {
    RecordList<Application> found = AllApplications();
    std::erase_if(found, [&orgSlug](const auto& application) { return application->OrgSlug != orgSlug; });
    return found;
}

void ApplicationSettings::Set(const std::string& slug, std::string json) {
    if (!slug.empty()) applications[slug] = std::move(json);
}

RecordList<Application> ApplicationSettings::AllApplications() const {
    RecordList<Application> all;
    for (const auto& [slug, json] : applications) {
        if (auto application = GetApplication(slug)) all.push_back(std::move(application));
    }
    return all;
}

}  // namespace Dravix::Shell
