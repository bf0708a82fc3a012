/*
 * Turns the two stored records into JSON and back. Init and ToJSON of a class name the same keys,
 * so a field added to one must be added to the other or it is lost between runs. The user
 * properties, whose types vary, pass through NodeOf on the way out and ValueOf on the way in.
 */
#include "analytics/studio/telvanti_data_stores.h"

#include "analytics/studio/keys.h"
#include "shell/core/json/json.h"
#include "shell/core/utilities/stored_count.h"

namespace Dravix::Analytics {

using namespace Keys;
using Shell::JSONNode;
using Shell::JSONObject;

namespace {

// A property goes through these two and keeps the text with which it is published.

JSONNode NodeOf(const EventValue& value) {
    // Widening a float directly would show digits that nobody set: 0.1f becomes
    // 0.10000000149011612 as a double.
    if (const float* number = std::get_if<float>(&value)) return Platform::WithSameDigits(*number);
    return JSONNode::FromObject(value);
}

EventValue ValueOf(const JSONNode& node) {
    if (node.IsBool()) return node.ToBool();
    // Each number comes back as a double, also one that was a float when stored.
    if (node.IsNumber()) return node.ToDouble();
    return node.Value();
}

}  // namespace

void CommonTelvantiDataStore::Init(const JSONObject& json) {
    userId = json[USER_ID].Value();
    nb_sessions = Shell::SoundCount(json[NB_SESSIONS].ToInt());
    appSlug = json[APP_SLUG].Value();
    // Read with ToText, so that a test never joined stays unset and OrNull keeps it out of the
    // events.
    abTestName = json[AB_TEST_NAME].ToText();
    abGroupName = json[AB_GROUP_NAME].ToText();
    idfa = json[IDFA].Value();
    adid = json[ADID].Value();
    country = json[COUNTRY].Value();
    gender = json[GENDER].Value();
    lastSessionDate = json[LAST_SESSION_DATE].Value();
    currentSessionDate = json[CURRENT_SESSION_DATE].Value();
    installDate = json[INSTALL_DATE].Value();
}

JSONObject CommonTelvantiDataStore::ToJSON() const {
    return {{USER_ID, userId},
            {NB_SESSIONS, nb_sessions},
            {APP_SLUG, appSlug},
            {AB_TEST_NAME, abTestName},
            {AB_GROUP_NAME, abGroupName},
            {IDFA, idfa},
            {ADID, adid},
            {COUNTRY, country},
            {GENDER, gender},
            {LAST_SESSION_DATE, lastSessionDate},
            {CURRENT_SESSION_DATE, currentSessionDate},
            {INSTALL_DATE, installDate}};
}

void SpecificTelvantiDataStore::Init(const JSONObject& json) {
    totalPlayTime = static_cast<float>(Shell::SoundCount(json[TOTAL_PLAY_TIME].ToDouble()));
    ltv_iap = json[LTV_IAP].ToDouble();
    // Cleared first, so that a record that is filled again keeps no property the JSON lacks.
    userProperties.clear();
    for (const auto& [name, node] : json[USER_PROPERTIES].AsObject()) userProperties[name] = ValueOf(node);
}

JSONObject SpecificTelvantiDataStore::ToJSON() const {
    JSONObject properties;
    for (const auto& [name, value] : userProperties) properties.Add(name, NodeOf(value));
    return {{TOTAL_PLAY_TIME, totalPlayTime}, {LTV_IAP, ltv_iap}, {USER_PROPERTIES, properties}};
}

}  // namespace Dravix::Analytics
