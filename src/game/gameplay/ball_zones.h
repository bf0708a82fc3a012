#pragma once

#include "engine/core/enum_names.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/layer.h"

namespace Game {

/// A trigger around a cup that draws a passing ball towards its middle.
class HoleSnappingController final : public Engine::Component {
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
};

/// A trigger that puts the ball on another layer while it is inside. That is how a cup lets it through the ground.
class ChangeBallLayer final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ChangeBallLayer>& type);

    Engine::Layer layerOnEnter;
    Engine::Layer layerOnExit;

private:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
};

/// A trigger that pushes the ball along its own +z, a set number of times until the next fall or reset.
class SpeedBooster final : public Engine::Component {
public:
    enum class TriggerType { TriggerEnter, TriggerStay, TriggerExit };

    static void Describe(Engine::TypeBuilder<SpeedBooster>& type);

    float force = 20;
    Engine::ForceMode forceMode = Engine::ForceMode::Impulse;
    TriggerType triggerType = TriggerType::TriggerStay;
    int addForceCount = 1;
    bool resetBallVelocityOnFirstTrigger = true;

private:
    void OnWake() override;
    void OnTriggerEnter(Engine::Collider& other) override { Push(TriggerType::TriggerEnter, other); }
    void OnTriggerStay(Engine::Collider& other) override { Push(TriggerType::TriggerStay, other); }
    void OnTriggerExit(Engine::Collider& other) override { Push(TriggerType::TriggerExit, other); }

    void Push(TriggerType moment, const Engine::Collider& other);
    void Recharge() { _count = 0; }

    int _count = 0;
};

inline Engine::EnumNames<SpeedBooster::TriggerType> NamesOf(SpeedBooster::TriggerType) {
    return {"TriggerEnter", "TriggerStay", "TriggerExit"};
}

}  // namespace Game
