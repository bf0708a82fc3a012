#pragma once

#include "engine/core/enum_names.h"

namespace Dravix::Consent {

/// The page that the consent popup shows. `NONE` closes it; `ANYTHING` hides it without closing.
enum class STATE { FIRST_OPEN, FIRST_OPEN_SURE, CONSENT_CHOICE, SURE, SURE_SURE, NOTIFICATION, NONE, ANYTHING };

inline Engine::EnumNames<STATE> NamesOf(STATE) {
    return {"FIRST_OPEN", "FIRST_OPEN_SURE", "CONSENT_CHOICE", "SURE", "SURE_SURE", "NOTIFICATION", "NONE", "ANYTHING"};
}

}  // namespace Dravix::Consent
