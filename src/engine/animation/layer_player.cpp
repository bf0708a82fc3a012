/*
 * Decides which state of a layer is current and starts its clip on the player. Each `Follow` first
 * looks for a state whose own condition calls for it, and only then at the transitions of the
 * current state. The layer is held by reference and its states by pointer, so the layer must
 * outlive this object and its states must stay in place.
 */
#include "engine/animation/layer_player.h"

#include <algorithm>
#include <utility>

namespace Engine {

LayerPlayer::LayerPlayer(std::shared_ptr<const AnimatorController> controller, const AnimatorLayer& layer,
                         SceneObject& root)
    : _controller(std::move(controller)), _layer(layer), _player(root) {
    // Every state's clip is bound before the first one starts, as later switches only call
    // `Start`.
    for (const AnimatorState& state : layer.states) _player.Bind(_controller->ClipFor(state.clip));
    // `at` throws for a layer without states, so all later code can count on a first state and on
    // `_state` being set.
    Enter(_layer.states.at(0), 0);
}

void LayerPlayer::Restart() {
    // With the pick forgotten, bools that still hold count as a new pick, and the next `Follow`
    // can lead to their state again.
    _pickedByBools = nullptr;
    Enter(_layer.states.front(), 0);
    _player.Show();
}

void LayerPlayer::Enter(const AnimatorState& state, float fadeSeconds) {
    _player.Start(_controller->ClipFor(state.clip), fadeSeconds, state.ease);
    _state = &state;
}

void LayerPlayer::Follow(const AnimatorParameters& parameters, std::vector<std::string>& taken) {
    // A fade given by a transition wins over the default fade of the state it leads to.
    const auto go = [&](const AnimatorState& next, const AnimatorCondition& condition, std::optional<float> fade) {
        for (const auto& test : condition.tests) taken.push_back(test.parameter);
        Enter(next, fade.value_or(next.fade));
    };
    if (const AnimatorState* state = StateCalledFor(parameters)) return go(*state, state->when, std::nullopt);
    for (const AnimatorTransition& transition : _state->transitions) {
        // Without an exit time a transition is open from the start of the clip; with 0.9 it waits
        // until nine tenths have played. One without tests always holds, so its exit time alone
        // decides. The first open transition in the list wins.
        if (_player.NormalizedTime() < transition.exitTime.value_or(0) || !Holds(transition.when, parameters)) continue;
        return go(*_layer.Find(transition.to), transition.when, transition.fade);
    }
}

/// A trigger always leads to its state. The bools pick the first state that suits them, and lead there only when that
/// pick changes: so they do not pull the layer back from where a trigger or a transition has taken it since.
const AnimatorState* LayerPlayer::StateCalledFor(const AnimatorParameters& parameters) {
    const AnimatorState* triggered = nullptr;
    const AnimatorState* picked = nullptr;
    for (const AnimatorState& state : _layer.states) {
        // An empty condition would always hold, so a state without tests is reached only as the
        // first state or by a transition.
        if (state.when.tests.empty() || !Holds(state.when, parameters)) continue;
        const AnimatorState*& first = HasTrigger(state.when) ? triggered : picked;
        if (!first) first = &state;
    }
    // The pick is stored even when a trigger wins. If a bool and a trigger call for different
    // states in the same call, the trigger's state is entered, and the bool's change is used up.
    const bool pickChanged = std::exchange(_pickedByBools, picked) != picked;
    if (triggered) return triggered;
    return pickChanged && picked != _state ? picked : nullptr;
}

bool LayerPlayer::IsAtRest(const AnimatorParameters& parameters) const {
    // Exit times are left out on purpose of the answer: a transition that only waits for its exit
    // time will still change something, so the layer is not at rest.
    const auto isOpen = [&](const AnimatorTransition& transition) { return Holds(transition.when, parameters); };
    return _player.IsAtRest() && std::none_of(_state->transitions.begin(), _state->transitions.end(), isOpen);
}

bool LayerPlayer::Holds(const AnimatorCondition& condition, const AnimatorParameters& parameters) const {
    return std::all_of(condition.tests.begin(), condition.tests.end(), [&](const AnimatorCondition::Test& test) {
        // A bool that has been set decides alone, even when it is false. Otherwise the parameter
        // counts as true if it is a raised trigger or starts true.
        if (const auto set = parameters.bools.find(test.parameter); set != parameters.bools.end()) {
            return set->second == test.wanted;
        }
        return (parameters.triggers.contains(test.parameter) || _controller->StartsTrue(test.parameter)) == test.wanted;
    });
}

bool LayerPlayer::HasTrigger(const AnimatorCondition& condition) const {
    return std::any_of(condition.tests.begin(), condition.tests.end(),
                       [this](const auto& test) { return _controller->HasTrigger(test.parameter); });
}

}  // namespace Engine
