/*
 * Moves animators on frame by frame, but just those on a list of roused ones. Enabling an
 * animator, playing a state or changing a parameter rouses it; StepAll then runs its Step, which
 * rouses it again while a layer is not at rest or a trigger was just taken. A step first lets
 * every layer follow its transitions, then advances and shows the clips, and calls event listeners
 * last. The layers are built at the first enabling with a controller and kept until that
 * controller is replaced.
 */
#include "engine/animation/animator.h"

#include <utility>

#include "engine/animation/layer_player.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/reflect/type_builder.h"

namespace Engine {
namespace {

// Two lists, so that an animator roused during a pass goes to `next` and waits for the following
// one, while the list being looped over does not change.
struct RousedAnimators {
    std::vector<Ref<Animator>> next;
    std::vector<Ref<Animator>> stepping;
};

}  // namespace

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Property("controller", &Animator::Controller, &Animator::SetController)
        .Method("SetTrigger", &Animator::SetTrigger);
}

void Animator::StepAll() {
    auto& roused = PerRun<RousedAnimators>();
    roused.stepping.swap(roused.next);
    for (const Ref<Animator>& animator : roused.stepping) {
        if (animator) Log::Guard([&] { animator->Step(); });
    }
    roused.stepping.clear();
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    if (controller == _controller) return;
    _controller = std::move(controller);
    // These players were built for the old controller. The parameters stay, and so does whatever a
    // running step still holds through its own pointer.
    _layers = nullptr;
    if (IsActiveAndEnabled()) OnEnable();
}

void Animator::SetBool(const std::string& name, bool value) {
    if (_controller && !_controller->HasBool(name)) return WarnOfMissing("bool", name);
    const auto [entry, isNew] = _parameters.bools.try_emplace(name, value);
    // A new entry already holds `value`, so the exchange alone would miss it. The first
    // SetBool("Visible", false) rouses, the same call again does not.
    if (std::exchange(entry->second, value) != value || isNew) Rouse();
}

void Animator::SetTrigger(const std::string& name) {
    if (_controller && !_controller->HasTrigger(name)) return WarnOfMissing("trigger", name);
    _parameters.triggers.insert(name);
    Rouse();
}

void Animator::Play(const std::string& stateName, int layer) {
    LayerPlayer* player = FindLayer(layer);
    // The players are made one for each layer of the controller, so an index that FindLayer
    // accepts is valid in `_controller->layers` too.
    const AnimatorState* state = player ? _controller->layers[layer].Find(stateName) : nullptr;
    if (!state) return WarnOfMissing("playable state", stateName);
    player->Enter(*state, 0);
    Rouse();
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    LayerPlayer* player = FindLayer(layer);
    if (!player) return {};
    return {player->State().name, player->Player().NormalizedTime(), player->Player().Clip()};
}

void Animator::OnEnable() {
    if (!_controller) return;
    if (!_layers) {
        Layers layers;
        for (const AnimatorLayer& layer : _controller->layers) {
            layers.push_back(std::make_shared<LayerPlayer>(_controller, layer, Owner()));
        }
        // Stored once all players exist: if building one throws, `_layers` stays null and the next
        // enabling starts over.
        _layers = std::make_shared<Layers>(std::move(layers));
    }
    for (const auto layers = _layers; const auto& layer : *layers) layer->Restart();
    Rouse();
}

void Animator::OnDisable() {
    _parameters.triggers.clear();
}

LayerPlayer* Animator::FindLayer(int layer) const {
    const bool exists = IsActiveAndEnabled() && _layers && layer >= 0 && layer < std::ssize(*_layers);
    return exists ? (*_layers)[layer].get() : nullptr;
}

void Animator::WarnOfMissing(const char* kind, const std::string& name) const {
    Log::Warning("The animator of '" + Name() + "' has no " + kind + " '" + name + "'.");
}

void Animator::Rouse() {
    if (!std::exchange(_roused, true)) PerRun<RousedAnimators>().next.emplace_back(this);
}

void Animator::Step() {
    // Cleared before anything else, so that a Rouse from within this step puts the animator on the
    // next list.
    _roused = false;
    const auto layers = _layers;
    if (!layers || !IsActiveAndEnabled()) return;

    // Every layer sees a trigger before it is used up.
    std::vector<std::string> taken;
    for (const auto& layer : *layers) layer->Follow(_parameters, taken);
    for (const std::string& parameter : taken) _parameters.triggers.erase(parameter);
    if (!taken.empty()) Rouse();  // Another trigger may be waiting for its turn.

    // Listeners wait until all layers have been shown, so they find the values of this frame in
    // place.
    std::vector<Binding> due;
    for (const auto& layer : *layers) {
        layer->Player().Advance(Time::Delta(), due);
        layer->Player().Show();
        if (!layer->IsAtRest(_parameters)) Rouse();
    }
    for (const Binding& listener : due) {
        // Asked right before each call, since an earlier listener may have ended this one's
        // target.
        if (!listener.target.HasEnded()) listener.call({});
    }
}

}  // namespace Engine
