#pragma once

#include "consent/gdpr/pop_up_provider.h"
#include "engine/core/ref.h"

namespace Dravix::Consent {

class DravixGDPRPopUp;

/// Asks with the studio's own popup, which it makes on first need and keeps for the run.
class DravixGDPRProvider final : public IPopUpProvider {
public:
    std::string Name() const override { return "DRAVIX"; }
    void ShowInitPopUp(const std::string& location) override;
    void ReShowPopUp(const std::string& location) override;
    void ShowNotification() override;

private:
    /// Makes the popup if there is none yet. Without a template it logs an error.
    void TestShow();

    Engine::Ref<DravixGDPRPopUp> _popupInstance;
};

}  // namespace Dravix::Consent
