#pragma once

#include <string>

#include "consent/gdpr/consent.h"

/// The analytics events of the consent popup.
namespace Dravix::Consent::GDPREvents {

void PopUpShow(bool isCustom, const std::string& location);
void ConsentChange(CONSENT_TARGET target, CONSENT_TYPE value);

}  // namespace Dravix::Consent::GDPREvents
