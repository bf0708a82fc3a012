#pragma once

#include "consent/popup/gdpr_pop_up_page.h"

namespace Engine {
class Button;
}

namespace Dravix::Consent {

class ToggleButton;

/// A page with a toggle for each of the four targets.
class GDPRTogglePage : public GDPRPopUpPage {
public:
    static void Describe(Engine::TypeBuilder<GDPRTogglePage>& type);

    Engine::Ref<ToggleButton> YearOldToggle;
    Engine::Ref<ToggleButton> AgreeToggle;
    Engine::Ref<ToggleButton> AdsToggle;
    Engine::Ref<ToggleButton> AnalyticsToggle;

protected:
    /// Reports all four targets. The first two are always accepted.
    void Report(bool ads, bool analytics) const;
};

/// Its main click accepts everything, whatever its toggles show.
class GDPRFirstSurePage : public GDPRTogglePage {
public:
    static void Describe(Engine::TypeBuilder<GDPRFirstSurePage>& type);

    void MainClick() override;
};

/// The same, but its accept button works only while the age and the agreement are ticked, as they are when it opens.
class GDPRFirstPage final : public GDPRFirstSurePage {
public:
    static void Describe(Engine::TypeBuilder<GDPRFirstPage>& type);

    Engine::Ref<Engine::Button> AcceptButton;

    STATE Init(DravixGDPRPopUp& popup) override;
    void Show() override;

private:
    void ChangedToggle();
};

/// Lets the player answer for ads and analytics apart. It opens on the answers given so far.
class GDPRChooseConsentPage final : public GDPRTogglePage {
public:
    static void Describe(Engine::TypeBuilder<GDPRChooseConsentPage>& type);

    Engine::Ref<Engine::SceneObject> BackButton;  ///< Hidden while the player still owes an answer.

    STATE Init(DravixGDPRPopUp& popup) override;
    void Show() override;
    /// Leads to `SURE` when something is declined.
    void MainClick() override;
};

}  // namespace Dravix::Consent
