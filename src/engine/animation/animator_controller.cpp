/*
 * Answers which parameters a controller has, checks a loaded controller against them, and builds
 * controllers that swap another's clips. The check runs after loading, when the parameter lists
 * and the layers are both there to be compared. An override controller copies the base's data and
 * lists its clips once each; from then on ClipFor looks up the replacement whenever it is asked.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

#include "engine/animation/animation_clip.h"
#include "engine/reflect/type_builder.h"

namespace Engine {
namespace {

bool Contains(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type) {
    // `states` is a short way to write a controller with a single layer. Reading it throws when
    // there are no layers, and setting it replaces all that were there.
    const auto firstLayer = [](const AnimatorController& self) { return self.layers.at(0); };
    const auto setOnlyLayer = [](AnimatorController& self, AnimatorLayer layer) { self.layers = {std::move(layer)}; };
    type.Field("bools", &AnimatorController::bools)
        .Field("startTrue", &AnimatorController::startTrue)
        .Field("triggers", &AnimatorController::triggers)
        .Field("layers", &AnimatorController::layers)
        .Property("states", firstLayer, setOnlyLayer)
        .AfterLoad(&AnimatorController::Check);
}

bool AnimatorController::HasBool(std::string_view parameter) const {
    return Contains(bools, parameter);
}

bool AnimatorController::HasTrigger(std::string_view parameter) const {
    return Contains(triggers, parameter);
}

bool AnimatorController::StartsTrue(std::string_view parameter) const {
    return Contains(startTrue, parameter);
}

void AnimatorController::Check() const {
    for (const std::string& parameter : startTrue) {
        if (!HasBool(parameter)) throw std::invalid_argument("startTrue names '" + parameter + "', which is no bool");
    }
    for (const AnimatorLayer& layer : layers) {
        for (const AnimatorState& state : layer.states) {
            CheckCondition(state.when);
            for (const AnimatorTransition& transition : state.transitions) CheckCondition(transition.when);
        }
    }
}

void AnimatorController::CheckCondition(const AnimatorCondition& condition) const {
    for (const AnimatorCondition::Test& test : condition.tests) {
        // A bool can be tested both ways, a trigger only for being set. With a bool `Visible` and
        // a trigger `Jump`, `not Visible` and `Jump` pass, but `not Jump` fails.
        if (HasBool(test.parameter) || (test.wanted && HasTrigger(test.parameter))) continue;
        test.source->Fail((test.wanted ? "there is no parameter '" : "there is no bool '") + test.parameter + "'");
    }
}

AnimatorOverrideController::AnimatorOverrideController(const AnimatorController& base) {
    name = base.name;
    bools = base.bools;
    startTrue = base.startTrue;
    triggers = base.triggers;
    layers = base.layers;
    for (AnimatorLayer& layer : layers) {
        for (AnimatorState& state : layer.states) {
            // The base may itself swap clips, so its answer becomes the source here. If the base
            // plays B in place of A, this controller's states hold B, and an override has to name
            // B.
            state.clip = base.ClipFor(state.clip);
            const auto isListed = [&](const Override& pair) { return pair.source == state.clip; };
            // Three states with the same clip share one entry, so one replacement serves them all.
            if (std::none_of(overrides.begin(), overrides.end(), isListed)) overrides.push_back({state.clip, nullptr});
        }
    }
}

std::shared_ptr<AnimationClip> AnimatorOverrideController::ClipFor(const std::shared_ptr<AnimationClip>& clip) const {
    for (const Override& pair : overrides) {
        // Clips are matched by identity, not by name. An entry whose replacement is null is passed
        // over, which leads to the source being returned.
        if (pair.source == clip && pair.replacement) return pair.replacement;
    }
    return clip;
}

}  // namespace Engine
