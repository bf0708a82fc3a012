/*
 * Asks the player for a rating at most once per run, and stops for good after a yes or a no. Two
 * marks guard this: one in memory for the run, and one in the saved data for all runs.
 */
#include "consent/rating/rating_pop_up.h"

#include "analytics/events/popup_events.h"
#include "engine/reflect/type_builder.h"
#include "platform/device.h"
#include "platform/rating_dialog.h"
#include "shell/services/cache/data_save.h"

namespace Dravix::Consent {
namespace {

// Answers of earlier runs are found under this key, so changing it would make the game ask those
// players again.
constexpr const char* kAlreadyRatedKey = "alreadyRatedApp";

struct Session {
    bool alreadyShown = false;
};

}  // namespace

void RatingSettings::Describe(Engine::TypeBuilder<RatingSettings>& type) {
    type.Field("appDetailsUrl", &RatingSettings::appDetailsUrl);
}

// The strings are taken by value because the coroutine waits for the dialog, and its own copies
// last until it ends.
Engine::Task<MESSAGE_STATE> RatingPopUp::ShowRatePopUp(std::string title, std::string message, std::string location) {
    // The mark is set even if the call is then refused below, so a later call in the same run gets
    // this refusal first.
    if (std::exchange(Engine::PerRun<Session>().alreadyShown, true)) {
        throw Refusal("Already shown in this session.");
    }
    Analytics::PopupEvents::ShowRatingPopUp(location);
    if (Shell::DataSave::Instance().Get(kAlreadyRatedKey, false)) throw Refusal("Already rated app.");

    Platform::RatingDialog& dialog = Engine::Service<Platform::RatingDialog>();
    const Platform::RatingTexts texts{
        .title = title, .message = message, .rate = "Rate app", .remind = "Later", .declined = "No, thanks"};
    const std::string button = co_await dialog.ShowRatePopup(texts);

    // Returns before the save, so "Later" lets the next run ask again.
    if (button == "1") co_return MESSAGE_STATE::REMIND;
    Shell::DataSave::Instance().Set(kAlreadyRatedKey, true);
    if (button == "0") {
        dialog.OpenAppRatingPage(RatingSettings::Instance().appDetailsUrl +
                                 Engine::Service<Platform::Device>().BundleId());
    }
    co_return button == "2" ? MESSAGE_STATE::DECLINED : MESSAGE_STATE::RATED;
}

}  // namespace Dravix::Consent
