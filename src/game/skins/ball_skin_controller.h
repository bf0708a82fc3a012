#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Game {

class SubShopController;
class SubShopItem;

/// Keeps the model of the selected skin below its object, which is part of the ball.
class BallSkinController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BallSkinController>& type);

    void SetSkin(const std::string& id);
    void InstantiateShopItem(const SubShopItem& skin);
    void DestroyCurrentModel();

private:
    void OnWake() override;
    void OnStart() override;

    Engine::Ref<SubShopController> _shop;  ///< Kept, as a roulette can still select a skin while the app quits.
    Engine::Ref<Engine::SceneObject> _currentBallModel;
};

}  // namespace Game
