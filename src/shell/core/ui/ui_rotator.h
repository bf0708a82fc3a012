#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Dravix::Shell {

/// Spins its object, such as a waiting sign or the rays behind a prize.
class UIRotator final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIRotator>& type);

    Engine::Vector3 rotationSpeed{0, 0, 180};  ///< Degrees a second, added to its Euler angles in the world.

private:
    void OnUpdate() override;
};

}  // namespace Dravix::Shell
