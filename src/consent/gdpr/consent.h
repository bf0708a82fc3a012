#pragma once

#include "engine/core/enum_names.h"

namespace Dravix::Consent {

/// What the player is asked about. The names are the stored keys.
enum class CONSENT_TARGET { ANALYTICS, ADS, COPPA, ALREADY_READ };

inline Engine::EnumNames<CONSENT_TARGET> NamesOf(CONSENT_TARGET) {
    return {"ANALYTICS", "ADS", "COPPA", "ALREADY_READ"};
}

/// The player's answer. The numbers are stored.
enum class CONSENT_TYPE { UNKNOWN, ACCEPTED, DENIED };

inline Engine::EnumNames<CONSENT_TYPE> NamesOf(CONSENT_TYPE) {
    return {"UNKNOWN", "ACCEPTED", "DENIED"};
}

}  // namespace Dravix::Consent
