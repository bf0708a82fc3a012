/*
 * Builds an animator's layers, states, transitions and conditions from content. A layer reads its
 * states one after the other, and each state brings its transitions and conditions with it. Where
 * a transition leads is checked only after the whole layer is read, because it may name a state
 * further down. Transitions and tests keep pointers to their nodes so that later checks can report
 * the right place, so the nodes must live at least that long.
 */
#include "engine/animation/animator_state.h"

#include "engine/animation/animation_clip.h"
#include "engine/content/field_values.h"
#include "engine/reflect/type_builder.h"

namespace Engine {

AnimatorCondition AnimatorCondition::FromContent(const ContentNode& node) {
    constexpr std::string_view kNot = "not ";
    AnimatorCondition condition;
    // A lone text is read as a list of one, so `Visible` and a list holding just `Visible` give
    // the same condition.
    for (const ContentNode& item : node.IsText() ? std::span(&node, 1) : node.Items()) {
        const bool negated = item.Text().starts_with(kNot);
        // `not Visible` becomes the parameter `Visible` with `wanted` false. The prefix includes
        // its space, so a parameter named `nothing` is not taken for a negation.
        condition.tests.push_back({item.Text().substr(negated ? kNot.size() : 0), !negated, &item});
    }
    return condition;
}

void AnimatorTransition::Describe(TypeBuilder<AnimatorTransition>& type) {
    type.Field("to", &AnimatorTransition::to)
        .Field("when", &AnimatorTransition::when)
        .Field("exitTime", &AnimatorTransition::exitTime)
        .Field("fade", &AnimatorTransition::fade);
}

AnimatorTransition AnimatorTransition::FromContent(const ContentNode& node) {
    AnimatorTransition transition;
    transition.source = &node;
    if (node.IsText()) {
        transition.to = node.Text();
    } else {
        ReadFields(node, {&TypeOf<AnimatorTransition>(), &transition});
    }
    // Without this, a bare `Idle` would have nothing to wait for. A written exit time is kept,
    // even 0, since only its absence counts.
    if (transition.when.tests.empty() && !transition.exitTime) transition.exitTime = 1;
    return transition;
}

void AnimatorState::Describe(TypeBuilder<AnimatorState>& type) {
    type.Field("clip", &AnimatorState::clip)
        .Field("when", &AnimatorState::when)
        .Field("fade", &AnimatorState::fade)
        .Field("ease", &AnimatorState::ease)
        .Field("transitions", &AnimatorState::transitions);
}

AnimatorState AnimatorState::FromContent(const ContentNode& node) {
    const Type& clipType = TypeOf<AnimationClip>();
    FieldValues stateFields;
    FieldValues clipFields;
    for (const ContentNode& entry : node.Entries()) {
        const bool isClipField = clipType.FindField(entry.Key()) != nullptr;
        // A named clip is a separate asset, so fields such as `loop` beside it would have no clip
        // of the state's own to go to.
        if (isClipField && node.Find("clip")) entry.Fail("the state already names a clip");
        (isClipField ? clipFields : stateFields).AddEntry(node, entry);
    }

    AnimatorState state;
    state.name = node.Key();
    // The state's own fields come first, as they settle whether a clip is named. If none is, the
    // state gets a new clip under its own name, even when no clip fields were given.
    stateFields.ApplyTo({&TypeOf<AnimatorState>(), &state}, {});
    if (!state.clip) {
        state.clip = std::make_shared<AnimationClip>();
        state.clip->name = state.name;
        clipFields.ApplyTo({&clipType, state.clip.get()}, {});
    }
    return state;
}

AnimatorLayer AnimatorLayer::FromContent(const ContentNode& node) {
    AnimatorLayer layer;
    for (const ContentNode& entry : node.Entries()) layer.states.push_back(AnimatorState::FromContent(entry));
    // The first state is where a layer starts, so an empty layer could not run.
    if (layer.states.empty()) node.Fail("expected at least one state");
    for (const AnimatorState& state : layer.states) {
        for (const AnimatorTransition& transition : state.transitions) {
            if (!layer.Find(transition.to)) transition.source->Fail("there is no state '" + transition.to + "'");
        }
    }
    return layer;
}

// The pointer leads into `states` and holds only as long as that vector is not changed.
const AnimatorState* AnimatorLayer::Find(std::string_view name) const {
    const auto found =
        std::find_if(states.begin(), states.end(), [&](const auto& state) { return state.name == name; });
    return found == states.end() ? nullptr : &*found;
}

}  // namespace Engine
