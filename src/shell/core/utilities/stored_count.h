#pragma once

#include <algorithm>
#include <string_view>

#include "engine/storage/preferences.h"

namespace Dravix::Shell {

/// Brings a count or an index from a save, which may be damaged, into a range in which it can pick from a list and
/// be added to.
template <class Number>
Number SoundCount(Number stored) {
    return stored > 0 ? std::min<Number>(stored, 1'000'000'000) : 0;
}

/// A sound count from the preferences, 0 by default.
inline int StoredCount(std::string_view key) {
    return SoundCount(Engine::Preferences::GetInt(key));
}

}  // namespace Dravix::Shell
