#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Game {

/// Fixes when the materials of the mesh on its object are drawn. They are shared, so it holds for all their users.
class SetRenderQueue final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SetRenderQueue>& type);

    std::vector<int> queues{3000};  ///< One for each material, from the first on.

private:
    void OnWake() override;
};

}  // namespace Game
