#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"

namespace Dravix::Shell {

namespace AnimatorUtils {

/// Plays the state from its start, and ends with it, or when the layer has left it.
Engine::Routine PlayAndWaitAnimationEnd(Engine::Ref<Engine::Animator> animator, std::string stateName, int layerIndex);

}  // namespace AnimatorUtils

/// Waiting for an animator's clips, and swapping them by name.
namespace AnimatorControllerExtensions {

using Clip = std::shared_ptr<Engine::AnimationClip>;

/// An override controller's pairs, reached by the name of their source clip. The first pair of a name counts.
struct AnimationClipOverrides {
    /// Null when no pair has the name.
    Clip Get(const std::string& name) const;
    /// Changes nothing when no pair has the name.
    void Set(const std::string& name, Clip clip);

    std::vector<Engine::AnimatorOverrideController::Override> pairs;
};

/// Null when the layer plays none.
Clip GetCurrentClipInfo(const Engine::Animator& animator, int layer);

/// Calls `action` after the whole length of the current clip, in scaled time from now. Never, if there is no clip.
void OnClipFinished(const Engine::Animator& animator, int layer, std::function<void()> action);
void OnClipFinished(const Engine::Animator& animator, std::function<void()> action);

/// The same, from when the layer changes to another clip.
void OnNextClipFinished(Engine::Animator& animator, int layer, std::function<void()> action);
void OnNextClipFinished(Engine::Animator& animator, std::function<void()> action);

std::shared_ptr<Engine::AnimatorOverrideController> GetOverrideController(const Engine::AnimatorController& ac);

void ReplaceAnimationBy(Engine::AnimatorOverrideController& aoc, const std::string& name, Clip clip);
void ReplaceAllAnimationsBy(Engine::AnimatorOverrideController& aoc, const Clip& clip);
void ReplaceAllAnimationsBy(Engine::AnimatorOverrideController& aoc,
                            const std::vector<std::pair<std::string, Clip>>& clips);

}  // namespace AnimatorControllerExtensions
}  // namespace Dravix::Shell
