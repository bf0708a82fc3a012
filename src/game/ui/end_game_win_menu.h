#pragma once

#include <string>
#include <vector>

#include "game/game_flow_ids.h"
#include "game/ui/menu_panel.h"

namespace Engine {
class Animator;
class Text;
}  // namespace Engine

namespace Game {
class EndGameLevelCounter;
}  // namespace Game

namespace Game::UI {

/// The win screen. It cheers, and on a tap decides what comes before the next level.
class EndGameWinMenu final : public MenuPanel {
public:
    static void Describe(Engine::TypeBuilder<EndGameWinMenu>& type);

    static int LevelCountSinceFreeSkinPopup();
    static void SetLevelCountSinceFreeSkinPopup(int count);

    Engine::Ref<Engine::Text> winText;
    Engine::Ref<Engine::Text> winTextShadow;
    Engine::Ref<Engine::Text> levelText;
    Engine::Ref<Engine::Transform> tapToContinueText;
    Engine::Ref<EndGameLevelCounter> endGameLevelCounter;
    float tapToContinueScaleTime = 1;  ///< Seconds, as is the next.
    float timeUntilClickable = 0.5f;
    int levelCountForFreeSkinPopup = 10;
    std::vector<std::string> words;  ///< The cheers.

    void OnClickedTapToContinueButton() { OnClickedNextLevel(false); }

    /// Asks for an interstitial if one is due, and does not wait for it.
    static void TryToShowInterstitial();

private:
    int SetStateId() const override { return GameStates::EndWin; }
    void OnWake() override;
    void OnStart() override;
    void OnActivate(bool immediate) override;
    void OnDeactivate(bool immediate) override;

    Engine::Routine AcceptTapsSoon();
    /// The free-skin pop-up forces it when it closes.
    void OnClickedNextLevel(bool forceClick);

    Engine::Ref<Engine::Animator> _animator;
    bool _firstActivation = true;
    bool _clickable = false;
    bool _continued = true;  ///< The win that it shows has been continued from.
};

}  // namespace Game::UI
