#pragma once

#include <string>
#include <vector>

#include "shell/core/singletons/asset_singleton.h"
#include "shell/services/cloud/application.h"

namespace Dravix::Shell {

/// The applications that the workspace knows, and which of them this build is. Every getter makes new records, and
/// an entry whose text is no JSON object counts as unknown.
class ApplicationSettings final : public AssetSingleton<ApplicationSettings> {
public:
    static void Describe(Engine::TypeBuilder<ApplicationSettings>& type);

    std::string customCachePrefix;
    OrderedMap<std::string, std::string> applications;  ///< From the slug to the application's JSON text.
    std::string selectedApplication;                    ///< A slug, or empty.

    JSONNode GetJSON(const std::string& slug, const JSONObject& defaultValue = nullptr) const;
    std::shared_ptr<Application> GetApplication(const std::string& slug,
                                                std::shared_ptr<Application> defaultValue = nullptr) const;
    /// Null when none is selected.
    std::shared_ptr<Application> GetSelectedApplication() const { return GetApplication(selectedApplication); }

    /// Each once, in the order of the applications.
    std::vector<std::string> GetOrganizationsSlug() const;
    RecordList<Application> GetApplications(const std::string& orgSlug) const;

    /// An empty slug is ignored.
    void Set(const std::string& slug, std::string json);
    void Set(const std::string& slug, const Application& application) { Set(slug, application.ToString()); }
    bool hasKey(const std::string& slug) const { return applications.contains(slug); }
    void Remove(const std::string& slug) { applications.erase(slug); }
    void RemoveAllApplications() { applications.clear(); }

private:
    RecordList<Application> AllApplications() const;
};

}  // namespace Dravix::Shell
