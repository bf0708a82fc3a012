#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/reflect/describe.h"

namespace Engine {

class AnimationClip;

/// What an animator's parameters must all be: `Visible`, `not Visible`, or a list of those.
struct AnimatorCondition {
    struct Test {
        std::string parameter;
        bool wanted;
        const ContentNode* source;
    };

    static AnimatorCondition FromContent(const ContentNode& node);

    std::vector<Test> tests;
};

/// A way out of one state into another.
struct AnimatorTransition {
    /// A state's name, for going there when the clip has ended, or the fields.
    static AnimatorTransition FromContent(const ContentNode& node);
    static void Describe(TypeBuilder<AnimatorTransition>& type);

    std::string to;
    AnimatorCondition when;
    std::optional<float> exitTime;  ///< In lengths of the clip. With no condition either, it is 1.
    std::optional<float> fade;      ///< In place of the next state's own.
    const ContentNode* source = nullptr;
};

/// One thing that an animator's layer can be doing.
struct AnimatorState {
    /// The state's own fields, mixed with those of its clip unless it names one. The key is its name.
    static AnimatorState FromContent(const ContentNode& node);
    static void Describe(TypeBuilder<AnimatorState>& type);

    std::string name;
    std::shared_ptr<AnimationClip> clip;
    AnimatorCondition when;  ///< Leads here from any state.
    float fade = 0;          ///< Seconds in which whatever was shown blends into the clip.
    Curve ease = Ease::OutQuad;
    std::vector<AnimatorTransition> transitions;
};

/// States of which one is current at a time, at the start the first.
struct AnimatorLayer {
    /// A map from names to states.
    static AnimatorLayer FromContent(const ContentNode& node);

    /// Null when there is none.
    const AnimatorState* Find(std::string_view name) const;

    std::vector<AnimatorState> states;
};

}  // namespace Engine
