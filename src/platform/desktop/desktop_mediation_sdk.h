#pragma once

#include <set>

#include "engine/core/promise.h"
#include "engine/core/random.h"
#include "platform/mediation_sdk.h"

namespace Platform {

/// Shows test ads, and writes each call to the outbox. It starts and loads in one frame. A banner is only noted.
class DesktopMediationSdk final : public MediationSdk {
public:
    /// Each load and each show fails with that chance, 1 for a network with nothing to show. The chance is drawn
    /// from the run's seed, apart from the game's own.
    explicit DesktopMediationSdk(float failures);

    void SetSdkKey(const std::string& key) override;
    void Initialize() override;
    void ShowMediationDebugger() override;

    void SetAgeRestricted(bool restricted) override;
    void SetDoNotSell(bool doNotSell) override;
    void SetUserConsent(bool consent) override;

    void Load(Format format, const std::string& adUnit) override;
    bool IsReady(Format format, const std::string& /*adUnit*/) const override { return _loaded.contains(format); }
    void Show(Format format, const std::string& adUnit) override;

    void CreateBanner(const std::string& adUnit, BannerPlace place) override;
    void ShowBanner(const std::string& adUnit) override;
    void HideBanner(const std::string& adUnit) override;

private:
    bool Fails(const std::string& adUnit) { return adUnit.empty() || _chance.Value() < _failures; }

    float _failures;
    Engine::RandomStream _chance;
    std::set<Format> _loaded;
    bool _showsBanner = false;
};

}  // namespace Platform
