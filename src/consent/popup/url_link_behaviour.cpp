/*
 * Lets a label act as a link. At the start the label takes on the address if there is one, and a
 * click opens that address or else the privacy link.
 */
#include "consent/popup/url_link_behaviour.h"

#include "consent/gdpr/gdpr_config.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/text.h"
#include "platform/browser.h"

namespace Dravix::Consent {

void URLLinkBehaviour::Describe(Engine::TypeBuilder<URLLinkBehaviour>& type) {
    type.Field("url", &URLLinkBehaviour::url)
        .Field("Label", &URLLinkBehaviour::Label)
        .Method("GoToUrl", &URLLinkBehaviour::GoToUrl);
}

void URLLinkBehaviour::SetText(std::string text) {
    // Changes only what is shown; `GoToUrl` still follows `url`. The label must be set.
    Label->SetText(std::move(text));
}

void URLLinkBehaviour::GoToUrl() const {
    Engine::Service<Platform::Browser>().OpenUrl(url.empty() ? GDPRConfig::Instance().linkToPrivacy : url);
}

void URLLinkBehaviour::OnStart() {
    if (!url.empty()) SetText(url);
}

}  // namespace Dravix::Consent
