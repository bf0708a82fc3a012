#pragma once

#include <algorithm>
#include <vector>

namespace Engine {

/// The two keys around a moment, and how far it lies from one to the other. Beyond the ends, both are the last one.
template <class Key>
struct KeySpan {
    const Key& from;
    const Key& to;
    float share;
};

/// There must be a key, and the keys must be in the order of their `time`.
template <class Key>
KeySpan<Key> KeysAround(const std::vector<Key>& keys, float time) {
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return {*next, *next, 0};
    const Key& previous = *(next - 1);
    if (next == keys.end()) return {previous, previous, 0};
    return {previous, *next, (time - previous.time) / (next->time - previous.time)};
}

}  // namespace Engine
