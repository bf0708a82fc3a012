#pragma once

#include <map>
#include <vector>

#include "consent/gdpr/pop_up_provider.h"
#include "consent/popup/field_applier.h"
#include "consent/popup/page_state.h"
#include "engine/scene/component.h"

namespace Dravix::Consent {

class GDPRPopUpPage;

/// The root of the consent popup: it shows the page of its state, and passes the pages' choices on.
class DravixGDPRPopUp final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DravixGDPRPopUp>& type);

    Engine::Ref<Engine::SceneObject> Background;
    std::vector<Engine::Ref<GDPRPopUpPage>> Pages;
    std::vector<FieldApplier> Fields;
    STATE ActualState = STATE::FIRST_OPEN;

    ChoiceEvent OnProviderChangedConsent;
    Engine::Event<> OnPopUpClosed;

    /// Once. It sets 60 frames a second, which each close takes back.
    void Init();
    void UpdatePage();
    /// Does nothing for the state that it is in.
    void SwitchPage(STATE state);
    void SwitchPage(int state) { SwitchPage(static_cast<STATE>(state)); }
    void SetUserConsentValue(CONSENT_TARGET target, CONSENT_TYPE consent) const;
    void SetBackgroundStatus(bool active) const;

private:
    std::map<STATE, Engine::Ref<GDPRPopUpPage>> pageDictionary;
};

}  // namespace Dravix::Consent
