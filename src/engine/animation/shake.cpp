/*
 * Plans a chain of random offsets once, when the shake starts, and plays it back as a tween. Each
 * step finds the two planned offsets around the current time, eases between them, and passes on
 * the previous result with the new one. The transform then sheds the old offset and takes the new
 * one, which keeps changes made by others in between. The tween itself is linear because each
 * swing has its own easing.
 */
#include <cmath>
#include <utility>

#include "engine/animation/keys.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

struct Swing {
    float time;
    Vector3 offset;
};

/// From rest, to and fro, and back to rest, over a time from 0 to 1.
std::vector<Swing> PlanSwings(float duration, const ShakeOptions& shake) {
    RandomStream& chance = CosmeticRandom();
    // At 10 swings a second, half a second gives 5 sections, with swings at 0.2, 0.4, 0.6 and 0.8
    // between the rests at 0 and 1. The minimum of 2 leaves at least one swing in a very short
    // shake.
    const int count = std::max(static_cast<int>(static_cast<float>(shake.vibrato) * duration), 2);
    std::vector<Swing> swings{{0, {}}};
    float heading = chance.Range(0.0f, 360.0f);
    for (int i = 1; i < count; ++i) {
        const float time = static_cast<float>(i) / static_cast<float>(count);
        // The time of the previous swing sets the reach, so the first one is at full strength:
        // with 5 sections the reaches are 1, 0.8, 0.6 and 0.4.
        const float reach = shake.fadeOut ? 1 - swings.back().time : 1;
        const float tilt = chance.Range(-shake.randomness, shake.randomness);
        heading += 180 + chance.Range(-shake.randomness, shake.randomness);
        swings.push_back({time, FromEuler({0, tilt, heading}) * kRight * shake.strength * reach});
    }
    swings.push_back({1, {}});
    return swings;
}

/// `shift` is given the last offset and the new one.
TweenHandle Shake(Transform& transform, float duration, const ShakeOptions& shake,
                  std::function<void(Vector3, Vector3)> shift) {
    auto apply = [swings = PlanSwings(duration, shake), shift = std::move(shift),
                  last = Vector3()](float time) mutable {
        const auto [from, to, share] = KeysAround(swings, time);
        const Vector3 offset = Lerp(from.offset, to.offset, Evaluate(Ease::InOutSine, share));
        shift(std::exchange(last, offset), offset);
    };
    return Tween::Progress(transform.Life(), std::move(apply), {.duration = duration, .ease = Ease::Linear});
}

}  // namespace

TweenHandle Tween::ShakePosition(Transform& transform, float duration, const ShakeOptions& shake) {
    return Shake(transform, duration, shake, [&transform](Vector3 last, Vector3 offset) {
        transform.SetLocalPosition(transform.LocalPosition() - last + offset);
    });
}

TweenHandle Tween::ShakeRotation(Transform& transform, float duration, const ShakeOptions& shake) {
    return Shake(transform, duration, shake, [&transform](Vector3 last, Vector3 offset) {
        // The last offset was multiplied on the right, so its conjugate must go there too to
        // cancel it. Normalizing keeps rounding errors from building up over many steps.
        const Quaternion unshaken = transform.LocalRotation() * glm::conjugate(FromEuler(last));
        transform.SetLocalRotation(glm::normalize(unshaken * FromEuler(offset)));
    });
}

}  // namespace Engine
