#include "consent/gdpr/user_data.h"

#include <algorithm>

#include "consent/gdpr/gdpr_bridge.h"

namespace Dravix::Consent {

UserData::UserData(const Shell::JSONNode& json) {
    if (!json.IsNullLike()) Init(json.AsObject());
}

void UserData::Init(const Shell::JSONObject& json) {
    for (const auto& [key, value] : json) _consents[key] = static_cast<CONSENT_TYPE>(value.ToInt());
}

Shell::JSONObject UserData::ToJSON() const {
    Shell::JSONObject json;
    for (const auto& [key, consent] : _consents) json.Add(key, static_cast<int>(consent));
    return json;
}

CONSENT_TYPE UserData::GetConsent(const std::string& key) const {
    // Where the device is decides only whether to ask. A refusal that the player gave holds wherever the game runs.
    const CONSENT_TYPE stored = Stored(key);
    if (stored == CONSENT_TYPE::DENIED) return stored;
    return GDPRBridge::Instance().IsInEurope() ? stored : CONSENT_TYPE::ACCEPTED;
}

bool UserData::SetConsent(const std::string& key, CONSENT_TYPE consent) {
    if (consent == CONSENT_TYPE::UNKNOWN || consent == Stored(key)) return false;
    _consents[key] = consent;
    return true;
}

bool UserData::IsGDPRNeeded() const {
    return _consents.empty() && GDPRBridge::Instance().IsInEurope();
}

bool UserData::NotAllAccepted() const {
    // The reminder asks again, and so it is for Europe alone, as the popup is.
    if (_consents.empty() || !GDPRBridge::Instance().IsInEurope()) return false;
    return std::any_of(_consents.begin(), _consents.end(),
                       [](const auto& entry) { return entry.second != CONSENT_TYPE::ACCEPTED; });
}

CONSENT_TYPE UserData::Stored(const std::string& key) const {
    const CONSENT_TYPE* consent = _consents.Find(key);
    return consent ? *consent : CONSENT_TYPE::UNKNOWN;
}

}  // namespace Dravix::Consent
