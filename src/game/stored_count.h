#pragma once

#include <algorithm>
#include <string_view>

#include "engine/storage/preferences.h"

namespace Game {

/// A count or an index from the preferences, 0 by default. A damaged one is brought into a range in which it can
/// pick from a list and be added to.
inline int StoredCount(std::string_view key) {
    return std::clamp(Engine::Preferences::GetInt(key), 0, 1'000'000'000);
}

}  // namespace Game
