/*
 * Keeps a tick box's value, image and label in step. Code sets the value silently through
 * `SetStatus`, while a player's click goes through `SwitchStatus`, which also tells the listeners.
 */
#include "consent/popup/toggle_button.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Dravix::Consent {

void ToggleButton::Describe(Engine::TypeBuilder<ToggleButton>& type) {
    type.Field("IsEnabled", &ToggleButton::IsEnabled)
        .Field("id", &ToggleButton::id)
        .Field("Text", &ToggleButton::Text)
        .Field("Image", &ToggleButton::Image)
        .Field("Label", &ToggleButton::Label)
        .Field("EnabledTexture", &ToggleButton::EnabledTexture)
        .Field("DisabledTexture", &ToggleButton::DisabledTexture)
        .Method("SetStatus", &ToggleButton::SetStatus)
        .Method("SwitchStatus", &ToggleButton::SwitchStatus);
}

void ToggleButton::SetStatus(bool enabled) {
    IsEnabled = enabled;
    // The image is optional; without one the value still changes.
    if (Image) Image->sprite = enabled ? EnabledTexture : DisabledTexture;
}

void ToggleButton::SetText(std::string text) {
    // The text is kept even when there is no label to show it.
    Text = std::move(text);
    if (Label) Label->SetText(Text);
}

void ToggleButton::SwitchStatus() {
    // The value changes before the event, since listeners such as `GDPRFirstPage` read `IsEnabled`
    // from the toggle itself.
    SetStatus(!IsEnabled);
    OnChangedValue.Raise(IsEnabled);
}

void ToggleButton::OnWake() {
    SetStatus(IsEnabled);
    // An empty `Text` leaves the label with the words it already has.
    if (!Text.empty()) SetText(Text);
}

}  // namespace Dravix::Consent
