/*
 * Plays an ad network for the game: it notes each call in the outbox and raises the events that a
 * real SDK would. Loads and the start answer on the next frame, by way of `AnswerNextFrame`. A
 * successful load marks its format as ready, and `Show` uses that mark up, so each show needs a
 * load before it. Failures are drawn from a random stream of its own.
 */
#include "platform/desktop/desktop_mediation_sdk.h"

#include "engine/content/template.h"
#include "engine/core/per_run.h"
#include "engine/core/runtime.h"
#include "platform/desktop/outbox.h"
#include "platform/desktop/test_ad_card.h"
#include "platform/geolocation.h"

namespace Platform {
namespace {

// The codes that go out with the failure events: the first for a load, the other two for a show.
constexpr int kNoFill = 204;
constexpr int kNotLoaded = -1;
constexpr int kDisplayFailed = -2;

std::string FormatName(MediationSdk::Format format) {
    return format == MediationSdk::Format::Rewarded ? "rewarded" : "interstitial";
}

void Note(std::string_view call, const Outbox::Members& details = {}) {
    Outbox::Append("ads", call, details);
}

/// A phone never answers inside the call.
Engine::Task<> AnswerNextFrame(std::function<void()> answer) {
    co_await Engine::NextFrame();
    answer();
}

}  // namespace

DesktopMediationSdk::DesktopMediationSdk(float failures)
    : _failures(failures), _chance(~Engine::Runtime::Settings().seed) {}

void DesktopMediationSdk::SetSdkKey(const std::string& /*key*/) {
    Note("set key");  // The key itself stays out of the file.
}

void DesktopMediationSdk::Initialize() {
    Note("initialize");
    AnswerNextFrame([this] {
        // Looked up when the answer is due, so a location changed after the call still counts.
        const bool inEurope = Engine::Service<Geolocation>().IsInEurope();
        initialized.Raise(inEurope ? ConsentDialogState::Applies : ConsentDialogState::DoesNotApply);
    });
}

void DesktopMediationSdk::ShowMediationDebugger() {
    Note("show debugger");
}

void DesktopMediationSdk::SetAgeRestricted(bool restricted) {
    Note("age restricted", {{"value", restricted}});
}

void DesktopMediationSdk::SetDoNotSell(bool doNotSell) {
    Note("do not sell", {{"value", doNotSell}});
}

void DesktopMediationSdk::SetUserConsent(bool consent) {
    Note("consent", {{"value", consent}});
}

void DesktopMediationSdk::Load(Format format, const std::string& adUnit) {
    Note("load", {{"format", FormatName(format)}, {"adUnit", adUnit}});
    // The format and ad unit are captured by value, because the caller's string may be gone by the
    // next frame.
    AnswerNextFrame([=, this] {
        // The chance is drawn here, not at the call. An empty ad unit fails without a draw, so it
        // does not shift the later ones.
        if (Fails(adUnit)) return EventsOf(format).loadFailed.Raise(adUnit, kNoFill);
        // Marked before the event, so that a listener can call `Show` straight from `loaded`.
        _loaded.insert(format);
        EventsOf(format).loaded.Raise(adUnit);
    });
}

void DesktopMediationSdk::Show(Format format, const std::string& adUnit) {
    Note("show", {{"format", FormatName(format)}, {"adUnit", adUnit}});
    // Takes the mark away before the chance is drawn, so a show that then fails has also used up
    // its load. Marks are kept by format: a load for one ad unit also serves another of that
    // format.
    if (_loaded.erase(format) == 0) return EventsOf(format).failedToDisplay.Raise(adUnit, kNotLoaded);
    if (Fails(adUnit)) {
        AnswerNextFrame([=, this] { EventsOf(format).failedToDisplay.Raise(adUnit, kDisplayFailed); });
        return;
    }

    TestAdCard& card = Engine::Template<TestAdCard>("templates/desktop/" + FormatName(format) + "_ad").Instantiate();
    // Without this the ad would go with the scene it was opened in, and `hidden` might never
    // follow `displayed`.
    card.Owner().KeepAcrossScenes();
    // Both handlers are in place before `displayed` is raised, so nothing a listener does then can
    // close the card unheard.
    card.earned.Add([=, this] { rewardReceived.Raise(adUnit); });
    card.closed.Add([=, this] { EventsOf(format).hidden.Raise(adUnit); });
    EventsOf(format).displayed.Raise(adUnit);
}

void DesktopMediationSdk::CreateBanner(const std::string& adUnit, BannerPlace place) {
    Note("create banner", {{"adUnit", adUnit}, {"atTop", place == BannerPlace::TopCenter}});
    AnswerNextFrame(
        [=, this] { Fails(adUnit) ? banner.loadFailed.Raise(adUnit, kNoFill) : banner.loaded.Raise(adUnit); });
}

void DesktopMediationSdk::ShowBanner(const std::string& adUnit) {
    Note("show banner", {{"adUnit", adUnit}});
    // Raises `expanded` only when the banner was hidden: two shows in a row give one event, and
    // `HideBanner` mirrors this. The flag changes before the event, so a listener that calls back
    // sees the new state.
    if (!std::exchange(_showsBanner, true)) banner.expanded.Raise(adUnit);
}

void DesktopMediationSdk::HideBanner(const std::string& adUnit) {
    Note("hide banner", {{"adUnit", adUnit}});
    if (std::exchange(_showsBanner, false)) banner.collapsed.Raise(adUnit);
}

}  // namespace Platform
