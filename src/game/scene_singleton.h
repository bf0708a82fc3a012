#pragma once

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/scene_object.h"

namespace Game {

/// A component of which a scene has one. The first to wake is it; a second destroys its own object.
template <class T>
class SceneSingleton : public Engine::Component {
public:
    /// Null until one has woken, and once its scene has gone.
    static Engine::Ref<T> Instance() { return Engine::PerRun<State>().instance; }
    static void SetInstance(Engine::Ref<T> instance) { Engine::PerRun<State>().instance = std::move(instance); }

protected:
    /// A subclass calls this first, and stops if it `IsDestroyed` afterwards.
    void OnWake() override {
        if (const Engine::Ref<T> first = Instance()) {
            Engine::Log::Info("SceneSingleton: _instance already exists in " + first->Name());
            Owner().Destroy();
        } else {
            SetInstance(dynamic_cast<T*>(this));
        }
    }

private:
    struct State {
        Engine::Ref<T> instance;
    };
};

}  // namespace Game
