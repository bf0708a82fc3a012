/*
 * Connects the studio's client to its publisher: events and user properties that TelvantiClient
 * has prepared go out through PubSubWrapper. Whether calls are taken is the publisher's state,
 * while consent is passed to both sides.
 */
#include "analytics/studio/google_telvanti.h"

#include "analytics/provider_configs.h"
#include "analytics/stamps.h"
#include "analytics/studio/keys.h"
#include "analytics/studio/pub_sub_wrapper.h"

namespace Dravix::Analytics {
namespace {

/// As in "events [open menu_<id>, start game_<id>]".
std::string EventsLogText(const std::vector<EventRecord>& events) {
    // An event without an id still shows its name and the underscore, as in "open menu_". The
    // plural prefix appears from two events on.
    std::string list;
    for (const EventRecord& event : events) {
        const EventValue* id = event.parameters.Find(Keys::EVENT_ID);
        list += (list.empty() ? "" : ", ") + event.name + "_" + (id ? ValueText(*id) : "");
    }
    return (events.size() > 1 ? "events [" : "event [") + list + "]";
}

}  // namespace

bool GoogleTelvanti::IsReady() const {
    return PubSubWrapper::IsTaking();
}

bool GoogleTelvanti::IsSwitchedOff() const {
    return PubSubWrapper::IsSwitchedOff();
}

void GoogleTelvanti::SetUserConsent(bool consent) {
    TelvantiClient::SetUserConsent(consent);
    PubSubWrapper::SetUserConsent(consent);
}

bool GoogleTelvanti::Start() {
    // The setting is read once, before the publisher and the client start, so it already holds for
    // whatever they send.
    debugLogEvents = Configuration<GoogleTelvantiConfig>().debugLogEvents;
    PubSubWrapper::Init();
    return TelvantiClient::Start();
}

void GoogleTelvanti::SendFinalEvents(const std::vector<EventRecord>& events, bool flushing) {
    // The log text is built only when debug logging is on, which spares the walk over the batch
    // otherwise.
    PubSubWrapper::SendEvents(events, flushing, debugLogEvents ? EventsLogText(events) : "");
}

void GoogleTelvanti::SendAllUserProperties(const EventParameters& userProp) {
    PubSubWrapper::SetUserProperty(userProp, debugLogEvents ? "userProperty_" + NewHyphenatedGuid() : "");
}

}  // namespace Dravix::Analytics
