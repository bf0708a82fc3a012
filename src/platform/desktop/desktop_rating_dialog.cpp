/*
 * Shows the rating question on a card made from a template and hands back a promise for the
 * answer. `ShowRatePopup` creates the card and `Ask` fills in its texts; the promise stays open
 * until `Press` resolves it with the chosen button.
 */
#include "platform/desktop/desktop_rating_dialog.h"

#include "engine/content/template.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/text.h"
#include "platform/browser.h"
#include "platform/desktop/outbox.h"

namespace Platform {

void RatingCard::Describe(Engine::TypeBuilder<RatingCard>& type) {
    type.Field("title", &RatingCard::title)
        .Field("message", &RatingCard::message)
        .Field("rate", &RatingCard::rate)
        .Field("remind", &RatingCard::remind)
        .Field("declined", &RatingCard::declined)
        .Method("Press", &RatingCard::Press);
}

Engine::Promise<std::string> RatingCard::Ask(const RatingTexts& texts) {
    title->SetText(texts.title);
    message->SetText(texts.message);
    rate->SetText(texts.rate);
    remind->SetText(texts.remind);
    declined->SetText(texts.declined);
    // The caller waits on the same answer that `Press` resolves later, so a card serves one
    // question.
    return _answer;
}

void RatingCard::Press(int button) {
    // The card is told to go before the answer is given, so code that continues from the answer
    // does not find it still in use.
    Owner().Destroy();
    // The answer is the button's number as text: button 2 answers "2".
    _answer.Resolve(std::to_string(button));
}

Engine::Promise<std::string> DesktopRatingDialog::ShowRatePopup(const RatingTexts& texts) {
    Outbox::Append("rating", "show", {{"title", texts.title}, {"message", texts.message}});
    RatingCard& card = Engine::Template<RatingCard>("templates/desktop/rating_dialog").Instantiate();
    // The caller still waits for an answer if the scene changes, so the card must outlast the
    // scene.
    card.Owner().KeepAcrossScenes();
    return card.Ask(texts);
}

void DesktopRatingDialog::OpenAppRatingPage(const std::string& appLink) {
    Outbox::Append("rating", "open page", {{"url", appLink}});
    // Goes through the service, so the browser's own rules decide whether the link opens.
    Engine::Service<Browser>().OpenUrl(appLink);
}

}  // namespace Platform
