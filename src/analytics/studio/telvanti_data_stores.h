#pragma once

#include <optional>
#include <string>

#include "analytics/event_parameters.h"
#include "shell/core/json/json_based_class.h"

namespace Dravix::Analytics {

/// The install's identity and sessions. A text that has never been set reads back as an empty one, except the two
/// of the A/B test.
class CommonTelvantiDataStore final : public Shell::JSONBasedClass {
public:
    std::string userId;
    int nb_sessions = 0;  ///< The runs so far, this one included.
    std::optional<std::string> appSlug;
    std::optional<std::string> abTestName;
    std::optional<std::string> abGroupName;
    std::optional<std::string> idfa;  ///< The device's advertising id.
    std::optional<std::string> adid;
    std::optional<std::string> country;
    std::optional<std::string> gender;
    std::string lastSessionDate;
    std::string currentSessionDate;
    std::string installDate;

    void Init(const Shell::JSONObject& json) override;
    Shell::JSONObject ToJSON() const override;
};

/// The totals and the user properties of one client.
class SpecificTelvantiDataStore final : public Shell::JSONBasedClass {
public:
    static constexpr const char* USER_PROPERTIES = "user_properties";

    float totalPlayTime = 0;  ///< Seconds in focus, over all runs.
    double ltv_iap = 0;       ///< All that was spent, in hundredths of the currency.
    EventParameters userProperties;

    void Init(const Shell::JSONObject& json) override;
    Shell::JSONObject ToJSON() const override;
};

}  // namespace Dravix::Analytics
