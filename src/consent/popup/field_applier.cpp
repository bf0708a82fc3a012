/*
 * Fills placeholders in the popup's labels with the app's name, its organisation or the privacy
 * link. `Replace` fetches the value, sets its case and writes it into each label, and the popup
 * calls it once per applier before it shows a page.
 */
#include "consent/popup/field_applier.h"

#include "consent/gdpr/gdpr_config.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/text.h"
#include "platform/device.h"
#include "shell/core/text/ascii.h"

namespace Dravix::Consent {

void FieldApplier::Describe(Engine::TypeBuilder<FieldApplier>& type) {
    type.Field("texts", &FieldApplier::texts)
        .Field("KeytoReplace", &FieldApplier::KeytoReplace)
        .Field("TextFormat", &FieldApplier::TextFormat);
}

std::string FieldApplier::GetData() const {
    switch (KeytoReplace) {
        case KEY_TO_REPLACE::APP_NAME: return Engine::Service<Platform::Device>().ProductName();
        case KEY_TO_REPLACE::ORGANISATION: return Engine::Service<Platform::Device>().CompanyName();
        case KEY_TO_REPLACE::ACCOUNT_PRIVACY_LINK: return GDPRConfig::Instance().linkToPrivacy;
    }
    // Reached only by a value outside the enum, such as a cast 7. The text then appears in the
    // labels.
    return "KEY NOT FOUND";
}

void FieldApplier::Replace() const {
    std::string value = GetData();
    // Only the inserted value changes case: "Welcome to @%" with "My Game" and `FORCE_UPPER` gives
    // "Welcome to MY GAME".
    if (TextFormat == TEXT_FORMAT::FORCE_UPPER) value = Shell::ToUpper(value);
    if (TextFormat == TEXT_FORMAT::FORCE_LOWER) value = Shell::ToLower(value);
    for (const Engine::Ref<Engine::Text>& label : texts) {
        // Works on the label's current text, so the placeholder is used up. A second call finds
        // none and leaves the label as it is.
        if (label) label->SetText(Shell::ReplaceAll(label->GetText(), "@%", value));
    }
}

}  // namespace Dravix::Consent
