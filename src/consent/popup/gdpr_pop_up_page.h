#pragma once

#include "consent/popup/page_state.h"
#include "engine/scene/component.h"

namespace Dravix::Consent {

class DravixGDPRPopUp;

/// One page of the consent popup. Its two clicks each lead to another state.
class GDPRPopUpPage : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<GDPRPopUpPage>& type);

    bool needBackground = true;
    STATE PageState = STATE::FIRST_OPEN;
    STATE MainClickState = STATE::NONE;
    STATE SecondClickState = STATE::NONE;

    /// Answers the state that it serves.
    virtual STATE Init(DravixGDPRPopUp& popup);
    virtual void Show();
    virtual void Hide();
    virtual void MainClick();
    virtual void SecondaryClick();

protected:
    Engine::Ref<DravixGDPRPopUp> PopupManager;
};

}  // namespace Dravix::Consent
