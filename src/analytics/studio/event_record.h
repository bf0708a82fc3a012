#pragma once

#include <string>

#include "analytics/event_parameters.h"

namespace Dravix::Analytics {

/// One event of a batch.
struct EventRecord {
    std::string name;
    float value = 0;
    EventParameters parameters;
};

}  // namespace Dravix::Analytics
