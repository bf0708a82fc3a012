#pragma once

#include <vector>

#include "engine/animation/ease.h"

namespace Engine {

class ContentNode;

/// A number as a function of time: an ease between 0 and 1, or a smooth line through keys. Beyond its ends it is level.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;  ///< The slopes just before and just after the key.
        float outTangent = 0;
    };

    Curve(Ease ease = Ease::Linear) : _ease(ease) {}

    /// The keys are in the order of their times.
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

    /// An ease's name, or a list of `[time, value]` and `[time, value, inTangent, outTangent]`.
    static Curve FromContent(const ContentNode& node);

    float Evaluate(float time) const;

private:
    Ease _ease = Ease::Linear;
    std::vector<Key> _keys;
};

}  // namespace Engine
