#pragma once

#include <vector>

#include "game/ui/fading_group.h"

namespace Game {

class GameModeSelector;

/// The overlay with one tile for each mode.
class GameModeSelectionCanvas final : public FadingGroup {
public:
    static void Describe(Engine::TypeBuilder<GameModeSelectionCanvas>& type);

    void Initialize();
    void Open();
    void UpdateView() const;
    /// For its buttons: closes it through the mode manager, which tells the rest of the game.
    void CloseMenu() const;
    void Close() { Fade(false, kFadeSeconds); }
    void CloseImmediate() { SetVisibleImmediate(false); }

private:
    static constexpr float kFadeSeconds = 0.15f;

    std::vector<Engine::Ref<GameModeSelector>> _gameModeSelectors;
};

}  // namespace Game
