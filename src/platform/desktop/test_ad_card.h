#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Text;
}

namespace Platform {

/// A full-screen test ad. It can be closed at any time; a rewarded one pays once its countdown has run out.
class TestAdCard final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TestAdCard>& type);

    int rewardSeconds = 0;  ///< 0: it has no reward.
    Engine::Ref<Engine::Text> countdown;
    Engine::Ref<Engine::SceneObject> whileCounting;
    Engine::Ref<Engine::SceneObject> onceEarned;

    Engine::Event<> earned;
    Engine::Event<> closed;

    void Close();

private:
    void OnEnable() override;
    Engine::Routine CountDown();
};

}  // namespace Platform
