#include "shell/services/cloud/member_profile.h"

namespace Dravix::Shell {
namespace {

/// A missing member becomes an empty array in `json` too.
template <class T>
RecordList<T> ReadList(const JSONObject& json, std::string_view key) {
    return JSONExtensions::ConvertIntoList<T>(json[key].AsArray()).value_or(RecordList<T>());
}

}  // namespace

void Organization::Init(const JSONObject& json) {
    Name = json["name"].Value();
    Slug = json["slug"].Value();
    IconURL = json["icon_url"].Value();
    Applications = ReadList<Application>(json, "Applications");
}

JSONObject Organization::ToJSON() const {
    return {{"name", Name},
            {"slug", Slug},
            {"icon_url", IconURL},
            {"Applications", JSONExtensions::ConvertIntoJSONArray(Applications)}};
}

void MemberProfile::Init(const JSONObject& json) {
    Organizations = ReadList<Organization>(json, "Organizations");
}

JSONObject MemberProfile::ToJSON() const {
    return {{"Organizations", JSONExtensions::ConvertIntoJSONArray(Organizations)}};
}

}  // namespace Dravix::Shell
