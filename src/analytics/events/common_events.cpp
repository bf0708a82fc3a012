/*
 * Reports menus and sessions, timing each menu from its opening. Opening or closing a menu first
 * runs a one-time step that counts the session and sends its events, so these go out ahead of the
 * first menu event.
 */
#include "analytics/events/common_events.h"

#include "analytics/analytics_center.h"
#include "engine/core/per_run.h"
#include "platform/device.h"
#include "shell/core/runtime/game_timer.h"
#include "shell/core/utilities/stored_count.h"
#include "shell/services/cache/data_cache.h"

namespace Dravix::Analytics::CommonEvents {
namespace {

using Shell::GameTimer;

struct State {
    bool alreadyInit = false;
    double lastOpenedMenuTime = 0;
};

int CountSession() {
    const int sessionCount = Shell::SoundCount(Shell::DataCache::GetJSONObject(CACHE_KEY)["sessionCount"].ToInt()) + 1;
    Shell::DataCache::CacheJSONObject(CACHE_KEY, {{"sessionCount", sessionCount}}, {.keepOnLogout = true});
    return sessionCount;
}

void Reachability() {
    const std::string status = Engine::NameOf(Engine::Service<Platform::Device>().Reachability());
    AnalyticsCenter::SendGamePlayEvent("reachability", 1, {{"status", status}});
}

void SessionCountEvent(int sessionCount) {
    AnalyticsCenter::SendEvent("session count", AnalyticsCenter::GetGamePlayProviders(ProvidersNaming::AMPLITUDE),
                               static_cast<float>(sessionCount));
    AnalyticsCenter::SetUserProperty("session count", sessionCount);
}

void Init() {
    // The flag is set in the same step that reads it, so the `CloseMenu` inside `OpenMenu` does
    // not count the session twice.
    if (std::exchange(Engine::PerRun<State>().alreadyInit, true)) return;
    const int sessionCount = CountSession();
    Reachability();
    SessionCountEvent(sessionCount);
}

}  // namespace

void OpenMenu(const std::string& menu) {
    Init();
    std::string& openMenu = AnalyticsCenter::Context().lastOpenedMenuName;
    // Must run before the name and time below are replaced: the closing event measures from the
    // old menu's opening time, and the context still names that menu.
    if (!openMenu.empty()) CloseMenu(openMenu);
    openMenu = menu;
    Engine::PerRun<State>().lastOpenedMenuTime = GameTimer::GetTime();
    AnalyticsCenter::SendGamePlayEvent("open menu", 1, {{"name", menu}});
}

void CloseMenu(const std::string& menu) {
    Init();
    // A menu opened at 12.0 and closed at 14.5 sends 2.5, both as the event's value and as "time".
    const auto elapsed = static_cast<float>(GameTimer::GetTime() - Engine::PerRun<State>().lastOpenedMenuTime);
    AnalyticsCenter::SendGamePlayEvent("close menu", elapsed, {{"name", menu}, {"time", elapsed}});
}

// Does not count the session, unlike the menu calls.
void SessionTimeEvent() {
    AnalyticsCenter::SendGamePlayEvent("session time", static_cast<float>(GameTimer::GetTime()));
}

}  // namespace Dravix::Analytics::CommonEvents
