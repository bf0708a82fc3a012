#pragma once

#include "engine/core/enum_names.h"

namespace Dravix::Shell {

/// The service that a line of the `ShellLog` comes from. Its tag is its name in lower case.
enum class LogSource {
    ABTesting,
    Ads,
    Analytics,
    ChestRoom,
    CrossPromotion,
    GDPR,
    IAP,
    Notifications,
    PatternManager,
    PopupsManager,
    Sequence,
    Shell,
    Shop,
    Web,
};

inline Engine::EnumNames<LogSource> NamesOf(LogSource) {
    return {
        "ABTesting",      "Ads",           "Analytics", "ChestRoom", "CrossPromotion", "GDPR", "IAP", "Notifications",
        "PatternManager", "PopupsManager", "Sequence",  "Shell",     "Shop",           "Web"};
}

}  // namespace Dravix::Shell
