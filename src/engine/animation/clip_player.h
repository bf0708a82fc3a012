#pragma once

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/curve.h"
#include "engine/content/references.h"

namespace Engine {

/// Plays one clip at a time on an object, fading into each from whatever it showed before. A property that one of its
/// clips changes and the current one does not returns to the value that it had at first.
class ClipPlayer {
public:
    explicit ClipPlayer(SceneObject& root) : _root(root) {}

    /// Finds what the clip changes and calls, once. Throws a `ContentError` when something is missing.
    void Bind(const std::shared_ptr<AnimationClip>& clip);

    void Start(const std::shared_ptr<AnimationClip>& clip, float fadeSeconds, Curve fadeEase);

    /// Moves on in time, and adds the listeners of the events that it passes to `due`.
    void Advance(float seconds, std::vector<Binding>& due);

    /// Writes the values of the moment.
    void Show();

    const std::shared_ptr<AnimationClip>& Clip() const { return _current->first; }

    /// In lengths of the clip or, for a mere pose, of the fade.
    float NormalizedTime() const;

    bool IsAtRest() const;

private:
    /// One field of one object.
    struct Channel {
        const AnimatedProperty* property;
        Reflected target;
        Lifetime targetLife;
        Vector4 axes;
        Vector4 original;
        Vector4 fadeFrom = original;
        Vector4 shown = original;
        Vector4 wanted = original;
    };

    struct BoundClip {
        std::vector<Channel*> channels;               ///< For each track.
        std::vector<std::vector<Binding>> listeners;  ///< For each event.
    };

    using BoundClips = std::map<std::shared_ptr<AnimationClip>, BoundClip>;

    Channel& ChannelFor(const AnimatedProperty& property);
    void Sample();

    SceneObject& _root;
    std::deque<Channel> _channels;
    BoundClips _clips;
    const BoundClips::value_type* _current = nullptr;
    double _time = 0;
    std::size_t _eventsPassed = 0;  ///< Over all loops.
    float _fadeSeconds = 0;
    Curve _fadeEase;
    bool _justStarted = false;
};

}  // namespace Engine
