/*
 * Waits for an animator's states and clips to end, and swaps the clips of an override controller.
 * `PlayAndWaitAnimationEnd` looks at the state every frame, while `OnClipFinished` looks once and
 * leaves the rest to a timed `Sequence`. `OnNextClipFinished` first watches for a change of clip
 * in a routine of its own, and then goes on as `OnClipFinished`.
 */
#include "shell/core/animation/animator_utils.h"

#include <algorithm>

#include "engine/animation/animation_clip.h"
#include "shell/core/runtime/main_thread_executor.h"
#include "shell/core/runtime/sequence.h"

namespace Dravix::Shell {

using Engine::Animator;
using Engine::AnimatorOverrideController;
using Engine::Ref;
using Engine::Routine;

Routine AnimatorUtils::PlayAndWaitAnimationEnd(Ref<Animator> animator, std::string stateName, int layerIndex) {
    animator->Play(stateName, layerIndex);
    while (true) {
        co_await Engine::NextFrame();
        // The animator may have gone during the wait, so this has to be tested after each one,
        // before it is used again.
        if (!animator) co_return;
        const Engine::AnimatorStateInfo state = animator->CurrentState(layerIndex);
        if (state.name != stateName || state.normalizedTime >= 1) co_return;
    }
}

namespace AnimatorControllerExtensions {
namespace {

auto FindPair(auto& pairs, const std::string& name) {
    // `source` is read without a check, so each pair must have one.
    return std::find_if(pairs.begin(), pairs.end(), [&](const auto& pair) { return pair.source->name == name; });
}

Routine AwaitAnotherClip(Ref<Animator> animator, int layer, Clip first, std::function<void()> action) {
    while (animator) {
        // Clips are compared by pointer. A moment without a clip is no change: from one clip
        // through none and back to the same one, the wait goes on. If the animator goes first, the
        // action is never called.
        if (const Clip clip = GetCurrentClipInfo(*animator, layer); clip && clip != first) {
            OnClipFinished(*animator, layer, std::move(action));
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

}  // namespace

Clip AnimationClipOverrides::Get(const std::string& name) const {
    const auto pair = FindPair(pairs, name);
    return pair == pairs.end() ? nullptr : pair->replacement;
}

void AnimationClipOverrides::Set(const std::string& name, Clip clip) {
    if (const auto pair = FindPair(pairs, name); pair != pairs.end()) pair->replacement = std::move(clip);
}

Clip GetCurrentClipInfo(const Animator& animator, int layer) {
    return animator.CurrentState(layer).clip;
}

void OnClipFinished(const Animator& animator, int layer, std::function<void()> action) {
    // The part already played is not taken off: 1.5 seconds into a clip of 2 seconds, the action
    // still comes 2 seconds from now.
    if (const Clip clip = GetCurrentClipInfo(animator, layer)) Sequence::Run(std::move(action), clip->length);
}

void OnClipFinished(const Animator& animator, std::function<void()> action) {
    OnClipFinished(animator, 0, std::move(action));
}

void OnNextClipFinished(Animator& animator, int layer, std::function<void()> action) {
    // Without a current clip there is nothing to tell the next one from, so the action is dropped.
    if (const Clip clip = GetCurrentClipInfo(animator, layer)) {
        MainThreadExecutor::ExecuteRoutine(AwaitAnotherClip(&animator, layer, clip, std::move(action)));
    }
}

void OnNextClipFinished(Animator& animator, std::function<void()> action) {
    OnNextClipFinished(animator, 0, std::move(action));
}

std::shared_ptr<AnimatorOverrideController> GetOverrideController(const Engine::AnimatorController& ac) {
    return std::make_shared<AnimatorOverrideController>(ac);
}

void ReplaceAnimationBy(AnimatorOverrideController& aoc, const std::string& name, Clip clip) {
    ReplaceAllAnimationsBy(aoc, {std::pair(name, std::move(clip))});
}

void ReplaceAllAnimationsBy(AnimatorOverrideController& aoc, const Clip& clip) {
    for (auto& pair : aoc.overrides) pair.replacement = clip;
}

void ReplaceAllAnimationsBy(AnimatorOverrideController& aoc, const std::vector<std::pair<std::string, Clip>>& clips) {
    // The names are looked up in a copy, which then replaces the controller's pairs in one go. If
    // a name is listed twice, its later clip stays.
    AnimationClipOverrides overrides{aoc.overrides};
    for (const auto& [name, clip] : clips) overrides.Set(name, clip);
    aoc.overrides = std::move(overrides.pairs);
}

}  // namespace AnimatorControllerExtensions
}  // namespace Dravix::Shell
