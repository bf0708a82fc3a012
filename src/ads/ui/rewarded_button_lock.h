#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Button;
}

namespace Dravix::Ads {

/// Keeps the button beside it pressable only while a rewarded ad can be shown. The button stays as it was written
/// until the first ad has loaded or started.
class RewardedButtonLock final : public Engine::Component {
public:
    void SetButtonState();

private:
    void OnWake() override;
    void OnButtonClick();

    Engine::Ref<Engine::Button> _button;
};

}  // namespace Dravix::Ads
