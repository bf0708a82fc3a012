#pragma once

#include "shell/services/cloud/application.h"

namespace Dravix::Shell {

/// A group of applications on the backend.
class Organization final : public JSONBasedClass {
public:
    std::string Name;
    std::string Slug;
    std::string IconURL;
    RecordList<Application> Applications;

    void Init(const JSONObject& json) override;
    JSONObject ToJSON() const override;
    std::optional<std::string> GetPageIndex(std::string_view) const override { return Slug; }
};

/// What an administrator can see on the backend.
class MemberProfile final : public JSONBasedClass {
public:
    RecordList<Organization> Organizations;

    void Init(const JSONObject& json) override;
    JSONObject ToJSON() const override;
};

}  // namespace Dravix::Shell
