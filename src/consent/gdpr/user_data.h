#pragma once

#include <string>

#include "consent/gdpr/consent.h"
#include "shell/core/collections/ordered_map.h"
#include "shell/core/json/json_based_class.h"

namespace Dravix::Consent {

/// The player's stored answers, by the name of their target. Outside Europe every answer but a refusal reads as
/// accepted, also one that was never given.
class UserData final : public Shell::JSONBasedClass {
public:
    UserData() = default;
    explicit UserData(const Shell::JSONNode& json);

    void Init(const Shell::JSONObject& json) override;
    Shell::JSONObject ToJSON() const override;

    CONSENT_TYPE GetConsent(const std::string& key) const;
    /// False, with nothing changed, for `UNKNOWN` and for the answer that is stored already.
    bool SetConsent(const std::string& key, CONSENT_TYPE consent);

    bool IsGDPRNeeded() const;
    /// Some stored answer is not a yes. Always false outside Europe, where the player is not asked.
    bool NotAllAccepted() const;

private:
    CONSENT_TYPE Stored(const std::string& key) const;

    Shell::OrderedMap<std::string, CONSENT_TYPE> _consents;
};

}  // namespace Dravix::Consent
