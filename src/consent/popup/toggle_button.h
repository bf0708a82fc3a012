#pragma once

#include <memory>
#include <string>

#include "consent/gdpr/consent.h"
#include "engine/scene/component.h"

namespace Engine {
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Dravix::Consent {

/// A tick box that stands for one consent target. One that is never seen needs no image and no label.
class ToggleButton final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ToggleButton>& type);

    bool IsEnabled = false;
    CONSENT_TARGET id = CONSENT_TARGET::ANALYTICS;
    std::string Text;
    Engine::Ref<Engine::Image> Image;
    Engine::Ref<Engine::Text> Label;
    std::shared_ptr<Engine::Sprite> EnabledTexture;
    std::shared_ptr<Engine::Sprite> DisabledTexture;

    Engine::Event<bool> OnChangedValue;  ///< Only `SwitchStatus` raises it.

    void SetStatus(bool enabled);
    void SetText(std::string text);
    void SwitchStatus();

private:
    /// Not at the start: that may come a frame after its page is first drawn.
    void OnWake() override;
};

}  // namespace Dravix::Consent
