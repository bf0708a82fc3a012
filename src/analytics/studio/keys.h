/*
 * Holds the text of each key in one place, along with three lists that group the reserved keys of
 * events, purchases and user properties. The lists are made from the constants, so changing a
 * key's text changes its list too. A new constant is not reserved until it is added to a list by
 * hand.
 */
#pragma once

#include <array>
#include <string_view>

#include "analytics/event_parameters.h"

/// The keys that the studio's analytics service knows.
namespace Dravix::Analytics::Keys {

inline constexpr const char* PROD_ID = "product_id";
inline constexpr const char* CURR_CODE = "currency_code";
inline constexpr const char* QTY = "quantity";
inline constexpr const char* U_PRICE = "unit_price";
inline constexpr const char* IAP_REVENUE = "iap_total";
inline constexpr const char* TRANSAC_ID = "transaction_id";
// Unlike its neighbours this is the name of an event and not a parameter key, so it is not in the
// purchase list.
inline constexpr const char* TRANSAC_EVENT_NAME = "purchase";

inline constexpr const char* EVENT_NAME = "name";
inline constexpr const char* EVENT_VALUE = "value";
inline constexpr const char* EVENT_ID = "id";
inline constexpr const char* DATE = "date";
inline constexpr const char* APP_SLUG = "app_slug";
inline constexpr const char* PLATFORM = "platform";
inline constexpr const char* USER_ID = "user_id";

inline constexpr const char* SESSION_ID = "session_id";
// Not to be confused with NB_SESSIONS: "session_number" is reserved for events, and "nb_sessions"
// for user properties.
inline constexpr const char* SESSION_NB = "session_number";
inline constexpr const char* SESSION_PLAY_TIME = "session_play_time";
inline constexpr const char* TOTAL_PLAY_TIME = "total_play_time";
inline constexpr const char* APP_VERSION = "app_version";

inline constexpr const char* AB_TEST_NAME = "ab_test_name";
inline constexpr const char* AB_GROUP_NAME = "ab_group_name";

inline constexpr const char* IDFA = "idfa";
inline constexpr const char* ADID = "adid";
inline constexpr const char* COUNTRY = "country";
inline constexpr const char* GENDER = "gender";
inline constexpr const char* NB_SESSIONS = "nb_sessions";
inline constexpr const char* LTV_IAP = "ltv_iap";

inline constexpr const char* LAST_SESSION_DATE = "last_session_date";
inline constexpr const char* INSTALL_DATE = "install_date";
inline constexpr const char* CURRENT_SESSION_DATE = "current_session_date";
inline constexpr const char* CLIENT_TMSTP = "client_ts";

// The elements are views of string literals, which last for the whole program, and they compare by
// content where the plain pointers would compare by address. The array's size follows from the
// list.
inline constexpr auto eventReservedKeys = std::to_array<std::string_view>(
    {EVENT_NAME, EVENT_VALUE, DATE, APP_SLUG, PLATFORM, USER_ID, SESSION_ID, SESSION_NB, TOTAL_PLAY_TIME,
     SESSION_PLAY_TIME, APP_VERSION, AB_TEST_NAME, AB_GROUP_NAME, EventParametersKeys::DEVICE_ID});

inline constexpr auto transacReservedKeys =
    std::to_array<std::string_view>({PROD_ID, CURR_CODE, QTY, U_PRICE, IAP_REVENUE, TRANSAC_ID});

// USER_ID, APP_SLUG, PLATFORM and TOTAL_PLAY_TIME are also in the event list, so a change to one
// of them affects both.
inline constexpr auto userPropReservedKeys =
    std::to_array<std::string_view>({USER_ID, IDFA, ADID, APP_SLUG, PLATFORM, COUNTRY, GENDER, NB_SESSIONS,
                                     TOTAL_PLAY_TIME, LTV_IAP, LAST_SESSION_DATE, INSTALL_DATE, CLIENT_TMSTP});

}  // namespace Dravix::Analytics::Keys
