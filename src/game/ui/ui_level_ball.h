#pragma once

#include "engine/scene/component.h"

namespace Game::UI {

/// One ball of the win screen's row. The animator on its object lights it.
class UiLevelBall final : public Engine::Component {
public:
    void SetActive(bool value) const { Set(value, false); }
    void SetActiveImmediate(bool value) const { Set(value, value); }

private:
    void Set(bool active, bool immediate) const;
};

}  // namespace Game::UI
