/*
 * Plays clips through channels, each standing for one field of one object and shared by the clips
 * that change it. Bind finds the channels and listeners of a clip, Start makes the clip current,
 * Advance moves the time and gathers due listeners, and Show computes and writes the values.
 * Channels stay once made, so a field that the current clip leaves alone can go back to its
 * original value. Until the first Start there is no current clip, and the calls that use one must
 * not be made.
 */
#include "engine/animation/clip_player.h"

#include <cmath>
#include <utility>

#include "engine/reflect/type_registry.h"

namespace Engine {
namespace {

constexpr double kSlack = 1e-6;  ///< Seconds. It keeps rounding from putting an end off by a frame.

// With axes (0, 1, 0, 0), (1, 2, 3, 4) under (9, 9, 9, 9) gives (1, 9, 3, 4).
Vector4 Overlay(Vector4 under, Vector4 over, Vector4 axes) {
    return under * (1.0f - axes) + over * axes;
}

}  // namespace

void ClipPlayer::Bind(const std::shared_ptr<AnimationClip>& clip) {
    if (_clips.contains(clip)) return;
    BoundClip& bound = _clips[clip];
    for (const AnimationTrack& track : clip->set) bound.channels.push_back(&ChannelFor(track.property));
    for (const auto& event : clip->events) bound.listeners.push_back(ReadBindings(*event.listeners, {&_root, {}}, {}));
}

ClipPlayer::Channel& ClipPlayer::ChannelFor(const AnimatedProperty& property) {
    Object& object = property.FindTarget(_root);
    const Reflected target = Reflect(object);
    for (Channel& channel : _channels) {
        if (channel.target.address != target.address || &channel.property->GetField() != &property.GetField()) continue;
        // One clip may move x and another y of the same field; the channel then covers both.
        channel.axes = glm::max(channel.axes, property.Axes());
        return channel;
    }
    // The original value is read here, at the first binding. Growing a deque at its end leaves its
    // elements in place, so the pointers kept in bound clips stay valid.
    return _channels.emplace_back(Channel{&property, target, object.Life(), property.Axes(), property.Get(target)});
}

void ClipPlayer::Start(const std::shared_ptr<AnimationClip>& clip, float fadeSeconds, Curve fadeEase) {
    Bind(clip);
    _current = &*_clips.find(clip);
    _time = 0;
    _eventsPassed = 0;
    _fadeSeconds = fadeSeconds;
    _fadeEase = std::move(fadeEase);
    _justStarted = true;
    // Starting from what is shown now, even halfway through another fade, avoids a jump.
    for (Channel& channel : _channels) channel.fadeFrom = channel.shown;
}

void ClipPlayer::Advance(float seconds, std::vector<Binding>& due) {
    _time += seconds;
    const AnimationClip& clip = *Clip();
    const auto& listeners = _current->second.listeners;
    for (; !listeners.empty(); ++_eventsPassed) {
        // With 3 events in a clip of 2 seconds, a count of 7 means loop 2, index 1; an event at
        // 0.5 is then due at 4.5 seconds. A long step can pass several events. They must be in
        // order of time, as the first that is not yet due ends the search.
        const std::size_t loop = _eventsPassed / listeners.size();
        const std::size_t index = _eventsPassed % listeners.size();
        if (loop > 0 && !clip.loop) break;
        if (static_cast<double>(loop) * clip.length + clip.events[index].time > _time + kSlack) break;
        due.insert(due.end(), listeners[index].begin(), listeners[index].end());
    }
}

void ClipPlayer::Sample() {
    const AnimationClip& clip = *Clip();
    const auto time = static_cast<float>(clip.loop ? std::fmod(_time, clip.length) : _time + kSlack);
    for (Channel& channel : _channels) channel.wanted = channel.original;
    for (std::size_t i = 0; i < _current->second.channels.size(); ++i) {
        Vector4& wanted = _current->second.channels[i]->wanted;
        // Laid over what earlier tracks left, so tracks for different axes of one field add up.
        wanted = Overlay(wanted, clip.set[i].Sample(time), clip.set[i].property.Axes());
    }
    // This also covers a fade of 0 seconds, which keeps the division below from being by zero.
    if (_time + kSlack >= _fadeSeconds) return;

    const float share = _fadeEase.Evaluate(static_cast<float>(_time) / _fadeSeconds);
    for (Channel& channel : _channels) {
        // A switch is on for the whole fade, so that what fades in or out can be seen doing so.
        channel.wanted = channel.property->IsSwitch() ? glm::max(channel.fadeFrom, channel.wanted)
                                                      : Lerp(channel.fadeFrom, channel.wanted, share);
    }
}

void ClipPlayer::Show() {
    Sample();
    const bool writeAll = std::exchange(_justStarted, false);
    // By index: a setter may run callbacks that start another clip.
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        Channel& channel = _channels[i];
        // `shown` is updated before the setter runs, so a clip started by its callback fades from
        // the new value. After a start everything is written, even what seems unchanged.
        const bool changed = std::exchange(channel.shown, channel.wanted) != channel.wanted;
        if (!(changed || writeAll) || channel.targetLife.HasEnded()) continue;
        const AnimatedProperty& property = *channel.property;
        // Axes that no clip animates are read back from the object, so changes made to them
        // elsewhere survive.
        const Vector4 others = channel.axes == Vector4(1) ? Vector4() : property.Get(channel.target);
        property.Set(channel.target, Overlay(others, channel.shown, channel.axes));
    }
}

float ClipPlayer::NormalizedTime() const {
    // A pose has no length, so its fade is the measure; with neither, it counts as ended at once.
    const float length = Clip()->length > 0 ? Clip()->length : _fadeSeconds;
    return length > 0 ? static_cast<float>((_time + kSlack) / length) : 1;
}

bool ClipPlayer::IsAtRest() const {
    return !Clip()->loop && _time + kSlack >= std::max(Clip()->length, _fadeSeconds);
}

}  // namespace Engine
