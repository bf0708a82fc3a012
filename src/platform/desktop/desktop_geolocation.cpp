/*
 * Answers where the device is from two fields, a time zone and an optional verdict on Europe, both
 * read from a resource. `Provide` only loads them and does not ask the machine for its zone;
 * whoever sets up the run stores the result of `MachineTimeZone` if it is wanted. The country is
 * looked up in the system's zone table at each call.
 */
#include "platform/desktop/desktop_geolocation.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/content/resources.h"
#include "engine/reflect/type_builder.h"

namespace Platform {
namespace {

/// Zones under European law that are not filed under "Europe/".
constexpr auto kOtherEuropeanZones = std::to_array<std::string_view>(
    {"Africa/Ceuta", "America/Cayenne", "America/Guadeloupe", "America/Marigot", "America/Martinique",
     "Arctic/Longyearbyen", "Asia/Famagusta", "Asia/Nicosia", "Atlantic/Azores", "Atlantic/Canary", "Atlantic/Faroe",
     "Atlantic/Madeira", "Atlantic/Reykjavik", "Indian/Mayotte", "Indian/Reunion", "CET", "EET", "MET", "WET"});

}  // namespace

void DesktopGeolocation::Describe(Engine::TypeBuilder<DesktopGeolocation>& type) {
    type.Field("inEurope", &DesktopGeolocation::inEurope).Field("timeZone", &DesktopGeolocation::timeZone);
}

DesktopGeolocation& DesktopGeolocation::Provide() {
    Engine::Register<DesktopGeolocation>();
    const auto location = Engine::Resources::LoadOrDefault<DesktopGeolocation>("Device/Location");
    Engine::Provide<Geolocation>(location);
    return *location;
}

std::string DesktopGeolocation::MachineTimeZone() {
    std::error_code noLink;
    const char* variable = std::getenv("TZ");
    // A TZ that is set but empty still counts and gives an empty zone. With `noLink` passed, a
    // missing or ordinary /etc/localtime gives an empty path instead of an exception.
    std::string zone = variable ? variable : std::filesystem::read_symlink("/etc/localtime", noLink).string();

    constexpr std::string_view kFolder = "zoneinfo/";
    // Both a link and a TZ may hold a full path: "/usr/share/zoneinfo/Europe/Paris" becomes
    // "Europe/Paris".
    if (const auto folder = zone.find(kFolder); folder != zone.npos) return zone.substr(folder + kFolder.size());
    // POSIX lets TZ start with a colon, so ":Europe/Paris" also becomes "Europe/Paris".
    return zone.starts_with(':') ? zone.substr(1) : zone;
}

bool DesktopGeolocation::IsInEurope() const {
    // A verdict that is set wins in both directions: with `inEurope` false, even "Europe/Paris" is
    // outside.
    return inEurope.value_or(timeZone.starts_with("Europe/") || std::ranges::count(kOtherEuropeanZones, timeZone) > 0);
}

std::string DesktopGeolocation::IsoCode() const {
    std::ifstream table("/usr/share/zoneinfo/zone.tab");
    for (std::string line; std::getline(table, line);) {
        std::string country, coordinates, zone;
        std::istringstream row(line);
        // A row such as "FR +4852+00220 Europe/Paris" gives "FR" for that zone. Rows with fewer
        // than three columns and comment rows are passed over, and an empty `timeZone` matches no
        // row.
        if (row >> country >> coordinates >> zone && !country.starts_with('#') && zone == timeZone) return country;
    }
    // Reached when the table cannot be opened or does not list the zone.
    return {};
}

}  // namespace Platform
