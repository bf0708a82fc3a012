#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "game/scene_singleton.h"

namespace Game {

class LevelController;

/// Owns the level on screen, and replaces it: at once, or with a slide to the left.
class LevelManager final : public SceneSingleton<LevelManager> {
public:
    static void Describe(Engine::TypeBuilder<LevelManager>& type);

    /// A level is sliding in. Touches and the ball's triggers do not count meanwhile.
    static bool InTransition();
    /// Null before the first load.
    static Engine::Ref<LevelController> CurrentLevel();
    static std::string CurrentLevelTemplateName();

    /// The levels that the player has continued from, in all modes together.
    static int GlobalLevelIndex();
    static void SetGlobalLevelIndex(int index);

    float levelGoAwaySpeed = 0;  ///< Seconds, as is the next.
    float levelGoInSpeed = 0;
    Engine::Curve easing;
    float transitionDistance = 0;

    /// Loads the level that the current mode has next.
    void LoadLevel(bool immediate);

private:
    void OnEnable() override;
    void OnStart() override;

    void OnClickedTapToContinueEndGame();
    void RemoveLevels();
    void SlideOut();
    void SlideIn();
    bool MakeLevel();

    Engine::Ref<LevelController> _currentLevel;
    std::vector<Engine::Ref<LevelController>> _slidingOut;
    std::string _currentLevelTemplateName;
    Engine::TweenHandle _slideIn;
    bool _inTransition = false;
};

}  // namespace Game
