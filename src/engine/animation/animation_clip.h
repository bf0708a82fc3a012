#pragma once

#include <vector>

#include "engine/animation/animated_property.h"
#include "engine/animation/ease.h"
#include "engine/content/asset.h"

namespace Engine {

/// The values of one property over time.
struct AnimationTrack {
    struct Key {
        float time;
        Vector4 value;
        Ease ease;  ///< Of the way to this key.
    };

    Vector4 Sample(float time) const;

    AnimatedProperty property;
    std::vector<Key> keys;
};

/// What an animator's state shows: a pose, or a motion with calls along the way.
class AnimationClip final : public Asset {
public:
    /// Listeners to call at a moment. Each animator looks them up from its own object.
    struct Event {
        float time;
        const ContentNode* listeners;
    };

    struct Tracks : std::vector<AnimationTrack> {
        /// A map of properties, each with one value or with a map from times to values.
        static Tracks FromContent(const ContentNode& node);
    };

    struct Events : std::vector<Event> {
        /// A map from times to listeners.
        static Events FromContent(const ContentNode& node);
    };

    static void Describe(TypeBuilder<AnimationClip>& type);

    Tracks set;
    Events events;
    bool loop = false;
    float length = 0;  ///< Seconds. Loading raises it to the time of the last key or event.

private:
    void FitLength();
};

}  // namespace Engine
