#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Engine {
class Text;
}

namespace Dravix::Consent {

/// A label that shows an address and opens it.
class URLLinkBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<URLLinkBehaviour>& type);

    std::string url;  ///< Empty: the label keeps its text, and leads to the privacy policy of the settings.
    Engine::Ref<Engine::Text> Label;

    void SetText(std::string text);
    void GoToUrl() const;

private:
    void OnStart() override;
};

}  // namespace Dravix::Consent
