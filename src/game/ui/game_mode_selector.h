#pragma once

#include "engine/scene/component.h"
#include "game/modes/game_mode.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Game {

/// One mode's tile. The animator on its object gives it its looks, and keeps a locked tile from being pressed.
class GameModeSelector final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<GameModeSelector>& type);

    GameMode gameMode{};
    int targetLevelCount = 500;
    Engine::Ref<Engine::Text> currentLevelText;
    Engine::Ref<Engine::Text> targetLevelText;
    Engine::Ref<Engine::Image> progressFill;

    void SetSelected(bool selected) const { SetLook("Selected", selected); }
    void SetNew(bool isNew) const { SetLook("New", isNew); }

    void Initialize() const;
    void UpdateView() const;
    void OnClickedSelectButton() const;

private:
    void OnEnable() override;

    void OnGameModeChanged(GameMode newGameMode) const { SetSelected(newGameMode == gameMode); }
    void SetLook(const char* parameter, bool value) const;
};

}  // namespace Game
