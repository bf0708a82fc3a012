#pragma once

#include <memory>
#include <string>

#include "engine/content/resources.h"
#include "engine/core/per_run.h"
#include "engine/core/type_name.h"

namespace Dravix::Shell {

class IAssetSingleton {
public:
    virtual ~IAssetSingleton() = default;

    /// Runs once the asset has been fetched.
    virtual void OnInit() {}
};

/// A settings asset of which a run has one. On first use it is the resource that bears the type's name, else
/// any T that is loaded already, else the resource "ShellData/" + that name, else a T with its defaults.
template <class T>
class AssetSingleton : public Engine::Asset, public IAssetSingleton {
public:
    static T& Instance() {
        std::shared_ptr<T>& instance = Engine::PerRun<State>().instance;
        if (!instance) {
            instance = CreateOrFetchAsset();
            static_cast<IAssetSingleton&>(*instance).OnInit();
        }
        return *instance;
    }

    static void SetInstance(std::shared_ptr<T> instance) { Engine::PerRun<State>().instance = std::move(instance); }
    static void CreateCurrentInstance() { Instance(); }

    /// Only the tools that make a build write assets. In the game a change lasts for the run.
    static void SaveAssets() {}

private:
    struct State {
        std::shared_ptr<T> instance;
    };

    static std::shared_ptr<T> CreateOrFetchAsset() {
        const std::string fullName = Engine::DottedName(typeid(T));
        const std::string ownName = fullName.substr(fullName.rfind('.') + 1);
        if (auto asset = Engine::Resources::Load<T>(ownName)) return asset;
        if (auto asset = Engine::Resources::FirstLoaded<T>()) return asset;
        return Engine::Resources::LoadOrDefault<T>("ShellData/" + ownName);
    }
};

}  // namespace Dravix::Shell
