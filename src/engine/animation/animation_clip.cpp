/*
 * Reads animation clips from content and samples their tracks. Each entry under `set` becomes a
 * track of keys in rising time, and each entry under `events` a time with a pointer to its
 * content. Once the fields are loaded, FitLength stretches the clip to cover them all, relying on
 * the order and the non-empty tracks that reading has enforced.
 */
#include "engine/animation/animation_clip.h"

#include <charconv>

#include "engine/animation/keys.h"
#include "engine/reflect/type_builder.h"

namespace Engine {
namespace {

/// An entry such as `0.3: value` or `0.3 OutBack: value`.
AnimationTrack::Key ReadKey(const ContentNode& entry, const AnimatedProperty& property) {
    const std::string_view text = entry.Key();
    const std::size_t blank = std::min(text.find(' '), text.size());
    // Stays -1 when no number can be read or it overflows a float, and the check for negative
    // times then refuses the key.
    float time = -1;
    // The whole word must be used up, so "0.3s" is refused. "inf" and "nan" do parse, hence the
    // isfinite check.
    const bool isNumber = std::from_chars(text.data(), text.data() + blank, time).ptr == text.data() + blank;
    const auto ease = blank == text.size() ? Ease::InOutSine : ParseEnum<Ease>(text.substr(blank + 1));
    if (!isNumber || !std::isfinite(time) || time < 0 || !ease) entry.Fail("expected a time, and perhaps an ease");
    return {time, property.Read(entry), *ease};
}

AnimationTrack ReadTrack(const ContentNode& entry) {
    AnimationTrack track{AnimatedProperty(entry), {}};
    // A plain value becomes a single key at time 0.
    if (!entry.IsMap()) {
        track.keys.push_back({0, track.property.Read(entry), Ease::Linear});
        return track;
    }
    for (const ContentNode& keyEntry : entry.Entries()) {
        const AnimationTrack::Key key = ReadKey(keyEntry, track.property);
        if (!track.keys.empty() && key.time <= track.keys.back().time) keyEntry.Fail("the keys' times must rise");
        track.keys.push_back(key);
    }
    // FitLength takes the last key of each track without asking whether there is one.
    if (track.keys.empty()) entry.Fail("expected a value, or keys");
    return track;
}

}  // namespace

Vector4 AnimationTrack::Sample(float time) const {
    // The ease is that of the key being approached, so a key's ease shapes the stretch before it.
    // A switch holds the earlier value until the next key.
    const auto [from, to, share] = KeysAround(keys, time);
    return share == 0 || property.IsSwitch() ? from.value : Lerp(from.value, to.value, Evaluate(to.ease, share));
}

AnimationClip::Tracks AnimationClip::Tracks::FromContent(const ContentNode& node) {
    Tracks tracks;
    for (const ContentNode& entry : node.Entries()) tracks.push_back(ReadTrack(entry));
    return tracks;
}

AnimationClip::Events AnimationClip::Events::FromContent(const ContentNode& node) {
    Events list;
    for (const ContentNode& entry : node.Entries()) {
        const auto time = ReadValue<float>(entry.KeyNode());
        // Unlike keys, events may share a time; only going back is refused.
        if (time < (list.empty() ? 0 : list.back().time)) entry.Fail("the events' times must rise from 0");
        // Points into the content, which must therefore outlive the list.
        list.push_back({time, &entry});
    }
    return list;
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
    type.Field("set", &AnimationClip::set)
        .Field("events", &AnimationClip::events)
        .Field("loop", &AnimationClip::loop)
        .Field("length", &AnimationClip::length)
        .AfterLoad(&AnimationClip::FitLength);
}

void AnimationClip::FitLength() {
    // The length only grows: 2 with a last key at 3 becomes 3, while 5 stays 5.
    for (const AnimationTrack& track : set) length = std::max(length, track.keys.back().time);
    if (!events.empty()) length = std::max(length, events.back().time);
    // A clip that does not loop may have length 0, as when it just sets values at once.
    if (length < 0 || (loop && length == 0)) throw std::invalid_argument("the clip needs a length above 0");
}

}  // namespace Engine
