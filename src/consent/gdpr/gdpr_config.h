/*
 * Holds the consent popup's template and privacy link, reached through Instance().
 */
#pragma once

#include <string>

#include "engine/content/asset.h"
#include "engine/content/template.h"

namespace Dravix::Consent {

class DravixGDPRPopUp;

/// The settings of the consent popup.
class GDPRConfig final : public Engine::Asset {
public:
    static constexpr const char* filePath = "GDPR";
    static constexpr const char* fileName = "GDPRConfig";

    static void Describe(Engine::TypeBuilder<GDPRConfig>& type);
    static GDPRConfig& Instance();

    Engine::Template<DravixGDPRPopUp> PopUpTemplate;
    // Stands when no other link is loaded, so the popup has one even with a default config.
    std::string linkToPrivacy = "https://dravix.example/privacy";
};

}  // namespace Dravix::Consent
