/*
 * Exposes the price label's two fields to reflection and writes text into the label.
 */
#include "ads/ui/in_app_purchase_price_text_setter.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace Dravix::Ads {

void InAppPurchasePriceTextSetter::Describe(Engine::TypeBuilder<InAppPurchasePriceTextSetter>& type) {
    type.Field("inAppName", &InAppPurchasePriceTextSetter::inAppName)
        .Field("defaultPriceText", &InAppPurchasePriceTextSetter::defaultPriceText);
}

void InAppPurchasePriceTextSetter::SetText(std::string text) {
    // Without a Text component on the same object, the text is dropped without a message.
    if (auto* label = Owner().GetComponent<Engine::Text>()) label->SetText(std::move(text));
}

}  // namespace Dravix::Ads
