#pragma once

#include <string>

#include "shell/core/json/json_extensions.h"
#include "shell/services/cloud/environment.h"

namespace Dravix::Shell {

enum class STATUS { DRAFT = 1, PENDING, READY, KILLED };

inline Engine::EnumNames<STATUS> NamesOf(STATUS) {
    return {{"DRAFT", STATUS::DRAFT}, "PENDING", "READY", "KILLED"};
}

/// A publisher identity: a store account under which the studio releases an application.
class Smurf final : public JSONBasedClass {
public:
    std::string Id;
    std::string OrgSlug;
    std::string Slug;
    std::string Name;
    std::string IdCardUrl;
    STATUS Status = STATUS::DRAFT;
    PLATFORM Platform = PLATFORM::NONE;
    std::string Address;
    std::string Mail;
    std::string Password;
    std::string WebsiteUrl;
    std::string ContactUrl;
    std::string PrivacyUrl;
    std::string GitBranch;
    std::string PhoneNumber;
    std::string SplashScreenUrl;
    std::string AppleDeveloperId;
    std::string AppStoreConnectId;

    /// Reads the status and the platform as numbers, which the service sends, or as names, which `ToJSON` writes.
    /// Throws when one is neither.
    void Init(const JSONObject& json) override;
    JSONObject ToJSON() const override;
};

/// The service's answer to a request for all identities.
class GetAllSmurvesData final : public JSONBasedClass {
public:
    std::string Token;
    RecordList<Smurf> Smurves;

    void Init(const JSONObject& json) override;
    JSONObject ToJSON() const override;
};

}  // namespace Dravix::Shell
