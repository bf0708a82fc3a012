/*
 * Checks that the desktop browser records only proper web addresses in the outbox, and that a
 * location setting outweighs the time zone.
 */
#include "engine/storage/files.h"
#include "platform/desktop/desktop_browser.h"
#include "platform/desktop/desktop_geolocation.h"
#include "platform/desktop/outbox.h"
#include "support/engine_test.h"

namespace Platform {
namespace {

using StandInTest = Testing::EngineTest;

TEST_F(StandInTest, OnlyAWebAddressWithAHostIsOpened) {
    DesktopBrowser browser(false);
    // A file that is not there reads as empty, so a refused address may leave no file at all.
    const auto outbox = [this] { return Engine::Files::Read(dataFolder.Path() / Outbox::kFileName).value_or(""); };
    for (const char* url : {"", "file:///etc/passwd", "/bin/sh", "--help", "https://", "http:///path", "https://:80",
                            "https://user@/", "https://a.example/ b", "javascript:http://a.example"}) {
        browser.OpenUrl(url);
        EXPECT_EQ(outbox(), "") << url;
    }
    // This @ comes after the path has begun, so a.example is still the host.
    browser.OpenUrl("https://a.example/@name?x=1");
    EXPECT_THAT(outbox(), testing::HasSubstr("https://a.example/@name?x=1"));
}

TEST_F(StandInTest, EuropeIsJudgedByTheTimeZoneUnlessASettingSays) {
    DesktopGeolocation location;
    for (const auto& [zone, inEurope] : {std::pair("Europe/Paris", true), std::pair("Atlantic/Canary", true),
                                         std::pair("Asia/Tokyo", false), std::pair("", false)}) {
        location.timeZone = zone;
        location.inEurope.reset();
        EXPECT_EQ(location.IsInEurope(), inEurope) << zone;
        // The opposite of what the zone gives, so only a setting that outweighs the zone can pass.
        location.inEurope = !inEurope;
        EXPECT_NE(location.IsInEurope(), inEurope) << zone;
    }
}

}  // namespace
}  // namespace Platform
