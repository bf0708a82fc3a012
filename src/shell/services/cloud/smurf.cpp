#include "shell/services/cloud/smurf.h"

#include "shell/core/text/string_extensions.h"

namespace Dravix::Shell {
namespace {

/// Calls `visit` with each field's key and the field, in the order in which they are written.
void VisitFields(auto& smurf, const auto& visit) {
    visit("smurf_id", smurf.Id);
    visit("org_slug", smurf.OrgSlug);
    visit("slug", smurf.Slug);
    visit("name", smurf.Name);
    visit("id_card_url", smurf.IdCardUrl);
    visit("status", smurf.Status);
    visit("platform", smurf.Platform);
    visit("address", smurf.Address);
    visit("mail", smurf.Mail);
    visit("password", smurf.Password);
    visit("website_url", smurf.WebsiteUrl);
    visit("contact_url", smurf.ContactUrl);
    visit("privacy_url", smurf.PrivacyUrl);
    visit("git_branch", smurf.GitBranch);
    visit("phone_number", smurf.PhoneNumber);
    visit("splash_screen_url", smurf.SplashScreenUrl);
    visit("apple_developer_id", smurf.AppleDeveloperId);
    visit("app_store_connect_id", smurf.AppStoreConnectId);
}

template <Engine::NamedEnum Enum>
Enum FromNameOrNumber(const std::string& text) {
    if (const std::optional<Enum> named = Engine::ParseEnum<Enum>(text)) return *named;
    return static_cast<Enum>(StringExtensions::Parse<int>(text));
}

}  // namespace

void Smurf::Init(const JSONObject& json) {
    *this = Smurf();
    VisitFields(*this, [&json]<class T>(const char* key, T& field) {
        if constexpr (!std::is_enum_v<T>) {
            field = json[key].Value();
        } else if (json[key].ToBool()) {
            field = FromNameOrNumber<T>(json[key].Value());
        }
    });
}

JSONObject Smurf::ToJSON() const {
    JSONObject json;
    VisitFields(*this, [&json]<class T>(const char* key, const T& field) {
        if constexpr (std::is_enum_v<T>) {
            json.Add(key, Engine::NameOf(field));
        } else {
            json.Add(key, field);
        }
    });
    return json;
}

void GetAllSmurvesData::Init(const JSONObject& json) {
    Token = json["token"].Value();
    Smurves = JSONExtensions::ConvertIntoList<Smurf>(json["smurves"].AsArray()).value_or(RecordList<Smurf>{});
}

JSONObject GetAllSmurvesData::ToJSON() const {
    return {{"token", Token}, {"smurves", JSONExtensions::ConvertIntoJSONArray(Smurves)}};
}

}  // namespace Dravix::Shell
