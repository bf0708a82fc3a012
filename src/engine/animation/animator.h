#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator_parameters.h"
#include "engine/scene/component.h"

namespace Engine {

class AnimationClip;
class AnimatorController;
class LayerPlayer;

/// Where one layer of an animator stands.
struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0;  ///< 1 at the end of the clip, or of its first loop.
    std::shared_ptr<AnimationClip> clip;
};

/// Animates its object and that object's descendants as a controller says. Each time it is enabled it starts from the
/// first states. Parameters can be set at any time, also before it wakes; being disabled clears only the triggers.
class Animator final : public Component {
public:
    static void Describe(TypeBuilder<Animator>& type);

    /// Moves on the animators that are not at rest. A step of the frame.
    static void StepAll();

    const std::shared_ptr<AnimatorController>& Controller() const { return _controller; }
    void SetController(std::shared_ptr<AnimatorController> controller);

    /// A name that the controller does not have is a warning.
    void SetBool(const std::string& name, bool value);
    void SetTrigger(const std::string& name);

    /// Goes to the start of a state, with no fade. It and the layer must exist, and the animator must be enabled, or
    /// else there is a warning.
    void Play(const std::string& stateName, int layer = 0);

    /// Empty when there is no such layer, or the animator is not enabled.
    AnimatorStateInfo CurrentState(int layer = 0) const;

private:
    using Layers = std::vector<std::shared_ptr<LayerPlayer>>;

    void OnEnable() override;
    void OnDisable() override;

    LayerPlayer* FindLayer(int layer) const;
    void WarnOfMissing(const char* kind, const std::string& name) const;
    void Rouse();
    void Step();

    std::shared_ptr<AnimatorController> _controller;
    std::shared_ptr<const Layers> _layers;  ///< Shared, so that a step outlives a callback that swaps the controller.
    AnimatorParameters _parameters;
    bool _roused = false;  ///< It is on the list for the next step.
};

}  // namespace Engine
