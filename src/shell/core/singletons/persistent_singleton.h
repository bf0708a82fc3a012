#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/type_name.h"
#include "engine/reflect/type_registry.h"
#include "engine/reflect/value_text.h"
#include "engine/scene/scenes.h"

namespace Dravix::Shell {

/// A component of which a run has one. The first reader finds it in the scenes or makes it, and from then on it
/// survives the loading of scenes. A subclass that overrides one of the two callbacks calls this class's too.
template <class T>
class PersistentSingleton : public Engine::Component {
public:
    /// Null, with a warning, once the app is quitting or the kept instance has been destroyed.
    static Engine::Ref<T> Instance() {
        State& state = Engine::PerRun<State>();
        if (state.applicationIsQuitting) {
            Engine::Log::Warning("[PersistentSingleton] Instance '" + FullName() +
                                 "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        if (!state.instance) FindOrCreate(state.instance);
        return state.instance;
    }

    static void SetInstance(Engine::Ref<T> instance) { Engine::PerRun<State>().instance = std::move(instance); }

protected:
    void OnDestroy() override {
        State& state = Engine::PerRun<State>();
        if (&Owner().GetScene() == &Engine::Scenes::Kept()) state.applicationIsQuitting = true;
        state.instance = nullptr;
    }

    void OnApplicationQuit() override { Engine::PerRun<State>().applicationIsQuitting = true; }

private:
    struct State {
        Engine::Ref<T> instance;
        bool applicationIsQuitting = false;
    };

    static std::string FullName() {
        const Engine::Type* type = Engine::Types().Find(typeid(T));
        return type ? type->fullName : Engine::DottedName(typeid(T));
    }

    static void FindOrCreate(Engine::Ref<T>& instance) {
        const std::vector<T*> found = Engine::Scenes::FindAll<T>();
        if (found.size() > 1) {
            instance = found.front();
            Engine::Log::Error(
                "[PersistentSingleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopenning the scene might fix it.");
        } else if (found.size() == 1) {
            instance = found.front();
            instance->Owner().KeepAcrossScenes();
            Engine::Log::Info("[PersistentSingleton] Using instance already created: " + instance->Name());
        } else {
            // The instance is set before it wakes, as its own callbacks may ask for it.
            const auto component = std::make_shared<T>();
            instance = component.get();
            Engine::SceneObject& object = Engine::SceneObject::Create("~" + FullName());
            object.KeepAcrossScenes();
            object.AddComponent(component);
            Engine::Log::Info("[PersistentSingleton] An instance of " + FullName() + " is needed in the scene, so '" +
                              Engine::TextOf(object) + "' was created with KeepAcrossScenes.");
        }
    }
};

}  // namespace Dravix::Shell
