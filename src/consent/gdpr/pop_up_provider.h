#pragma once

#include <string>

#include "consent/gdpr/consent.h"
#include "engine/core/event.h"

namespace Dravix::Consent {

/// With the location, whether the showing was forced, and the provider's name.
using PopUpShownEvent = Engine::Event<std::string, bool, std::string>;
using ChoiceEvent = Engine::Event<CONSENT_TARGET, CONSENT_TYPE>;

/// Whatever asks the player for consent on the manager's behalf.
class IPopUpProvider {
public:
    virtual ~IPopUpProvider() = default;

    PopUpShownEvent OnPopUpShown;
    Engine::Event<> OnPopUpClosed;
    ChoiceEvent OnProviderChangedConsent;

    virtual std::string Name() const = 0;
    virtual void ShowInitPopUp(const std::string& location) = 0;
    virtual void ReShowPopUp(const std::string& location) = 0;
    /// Reminds the player that something has been declined.
    virtual void ShowNotification() = 0;
};

}  // namespace Dravix::Consent
