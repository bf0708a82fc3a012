#pragma once

#include <vector>

#include "engine/core/color.h"

namespace Engine {

class ContentNode;

/// Colours blended along a time from 0 to 1. Keys are in the order of their times; with none it is opaque white.
struct Gradient {
    template <class Value>
    struct Key {
        Value value{};
        float time = 0;

        bool operator==(const Key&) const = default;
    };

    /// A list of evenly spread colours, or a map from times to colours.
    static Gradient FromContent(const ContentNode& node);

    Color Evaluate(float time) const;

    bool operator==(const Gradient&) const = default;

    std::vector<Key<Color>> colorKeys{};  ///< Their alpha does not count.
    std::vector<Key<float>> alphaKeys{};
};

}  // namespace Engine
