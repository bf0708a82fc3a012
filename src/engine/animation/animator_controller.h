#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_state.h"
#include "engine/content/asset.h"

namespace Engine {

/// The parameters and states that animators run by.
class AnimatorController : public Asset {
public:
    static void Describe(TypeBuilder<AnimatorController>& type);

    bool HasBool(std::string_view parameter) const;
    bool HasTrigger(std::string_view parameter) const;
    bool StartsTrue(std::string_view parameter) const;

    /// What a state with this clip plays.
    virtual std::shared_ptr<AnimationClip> ClipFor(const std::shared_ptr<AnimationClip>& clip) const { return clip; }

    std::vector<std::string> bools;
    std::vector<std::string> startTrue;  ///< Those of the bools that do not start false.
    std::vector<std::string> triggers;
    std::vector<AnimatorLayer> layers;  ///< Animators point into these, so they stay as they were loaded.

private:
    void Check() const;
    void CheckCondition(const AnimatorCondition& condition) const;
};

/// Another controller's states, with some of its clips swapped. A swap shows from the next time its state is entered.
class AnimatorOverrideController final : public AnimatorController {
public:
    struct Override {
        std::shared_ptr<AnimationClip> source;
        std::shared_ptr<AnimationClip> replacement;  ///< Null keeps the source.
    };

    explicit AnimatorOverrideController(const AnimatorController& base);

    std::shared_ptr<AnimationClip> ClipFor(const std::shared_ptr<AnimationClip>& clip) const override;

    std::vector<Override> overrides;  ///< One for each clip, in the order of the states.
};

}  // namespace Engine
