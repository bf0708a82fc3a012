/*
 * Answers where the device is, either with fixed values that are logged or by asking the
 * Geolocation service. The Android bridge overrides all three questions, so GDPRBridge never gives
 * the fixed answers.
 */
#include "consent/gdpr/gdpr_bridge.h"

#include "engine/core/log.h"
#include "platform/geolocation.h"

namespace Dravix::Consent {

bool EditorGDPRBridge::IsInEurope() const {
    Engine::Log::Info("[Editor] : Maybe in Europe");
    return true;
}

// "EDITOR" is a placeholder and no country code, so callers must not look it up as one.
std::string EditorGDPRBridge::GetIsoCode() const {
    Engine::Log::Info("[Editor] IsoCode : Don't know bro");
    return "EDITOR";
}

std::string EditorGDPRBridge::GetTimeZone() const {
    Engine::Log::Info("[Editor] TimeZone : Don't know bro");
    return "EDITOR";
}

bool AndroidGDPRBridge::IsInEurope() const {
    return Engine::Service<Platform::Geolocation>().IsInEurope();
}

std::string AndroidGDPRBridge::GetIsoCode() const {
    return Engine::Service<Platform::Geolocation>().IsoCode();
}

std::string AndroidGDPRBridge::GetTimeZone() const {
    return Engine::Service<Platform::Geolocation>().TimeZone();
}

}  // namespace Dravix::Consent
