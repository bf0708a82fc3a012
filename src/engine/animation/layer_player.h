#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_parameters.h"
#include "engine/animation/clip_player.h"

namespace Engine {

/// Runs one layer of a controller on an object: it picks the state, and plays that state's clip.
class LayerPlayer {
public:
    /// Throws a `ContentError` when the object lacks something that a clip needs.
    LayerPlayer(std::shared_ptr<const AnimatorController> controller, const AnimatorLayer& layer, SceneObject& root);

    /// Shows the start of the first state.
    void Restart();

    void Enter(const AnimatorState& state, float fadeSeconds);

    /// Takes at most one transition, and adds the triggers that it uses up to `taken`.
    void Follow(const AnimatorParameters& parameters, std::vector<std::string>& taken);

    /// Whether nothing will change until a parameter does.
    bool IsAtRest(const AnimatorParameters& parameters) const;

    const AnimatorState& State() const { return *_state; }
    ClipPlayer& Player() { return _player; }

private:
    bool Holds(const AnimatorCondition& condition, const AnimatorParameters& parameters) const;
    bool HasTrigger(const AnimatorCondition& condition) const;
    const AnimatorState* StateCalledFor(const AnimatorParameters& parameters);

    std::shared_ptr<const AnimatorController> _controller;
    const AnimatorLayer& _layer;
    ClipPlayer _player;
    const AnimatorState* _state = nullptr;
    const AnimatorState* _pickedByBools = nullptr;
};

}  // namespace Engine
