#pragma once

#include <string>

#include "shell/core/json/json_extensions.h"

namespace Dravix::Shell {

/// What the stores know an application by, and what its Android builds are signed with.
class ApplicationStoreConfig final : public JSONBasedClass {
public:
    std::string iOSBundleId;
    std::string AndroidBundleId;
    std::string AndroidKeyStoreName;
    std::string AndroidKeyStorePassword;

    /// A missing bundle id keeps its value.
    void Init(const JSONObject& json) override;
    JSONObject ToJSON() const override;

    /// For the editor, which copies the record into the project. On a device there is nothing to update.
    void UpdateRuntimeSetting() const {}
};

/// One of the studio's games, as the backend knows it.
class Application final : public JSONBasedClass {
public:
    Application();

    std::string Name;
    std::string Slug;
    std::string IconURL;
    std::string OrgSlug;
    std::string VersionNumber;  ///< At first, that of the running app.
    int BuildNumber = 0;
    bool isArchived = false;
    ApplicationStoreConfig StoreConfig;
    OrderedMap<std::string, JSONObject> ModulesConfig;

    /// A missing version or build number keeps its value. All else that is missing is cleared.
    void Init(const JSONObject& json) override;
    JSONObject ToJSON() const override;
    std::optional<std::string> GetPageIndex(std::string_view) const override { return Slug; }

    /// Version 1.2.3 with build 4 gives 1020304. Throws unless the version is three whole numbers.
    int GetAndroidVersionCode() const;

    /// Like that of `StoreConfig`, it has nothing to do on a device.
    void UpdateRuntimeSetting() const {}
};

}  // namespace Dravix::Shell
