/*
 * Replaces the level in a fixed order: the old one is removed or sent sliding, the current mode
 * supplies a template, the mode prepares the new level, and `OnLoadedLevel` announces it. With a
 * slide, both levels exist for a while, and `_inTransition` holds until the new one has arrived. A
 * load starts with the scene, on the tap to continue, on a change of mode and on leaving a special
 * level.
 */
#include "game/levels/level_manager.h"

#include "engine/reflect/type_builder.h"
#include "game/game_events.h"
#include "game/levels/level_controller.h"
#include "game/modes/game_mode_controller.h"
#include "game/modes/game_mode_manager.h"
#include "shell/core/utilities/stored_count.h"

namespace Game {

using namespace Engine;

void LevelManager::Describe(TypeBuilder<LevelManager>& type) {
    type.Field("levelGoAwaySpeed", &LevelManager::levelGoAwaySpeed)
        .Field("levelGoInSpeed", &LevelManager::levelGoInSpeed)
        .Field("easing", &LevelManager::easing)
        .Field("transitionDistance", &LevelManager::transitionDistance)
        .Method("InTransition", &LevelManager::InTransition)
        .Method("CurrentLevelTemplateName", &LevelManager::CurrentLevelTemplateName)
        .Method("GlobalLevelIndex", &LevelManager::GlobalLevelIndex);
}

bool LevelManager::InTransition() {
    return Instance() && Instance()->_inTransition;
}

Ref<LevelController> LevelManager::CurrentLevel() {
    return Instance() ? Instance()->_currentLevel : nullptr;
}

std::string LevelManager::CurrentLevelTemplateName() {
    return Instance() ? Instance()->_currentLevelTemplateName : "";
}

int LevelManager::GlobalLevelIndex() {
    return Dravix::Shell::StoredCount("GlobalLevelIndex");
}

void LevelManager::SetGlobalLevelIndex(int index) {
    Preferences::SetInt("GlobalLevelIndex", index);
}

void LevelManager::LoadLevel(bool immediate) {
    // A slide still under way belongs to the level being replaced. It is stopped so that it cannot
    // announce an arrival later, and the flag is cleared by hand because its completion will not
    // do so.
    _slideIn.Kill();
    _inTransition = false;
    immediate ? RemoveLevels() : SlideOut();
    // On failure the old level is already leaving, the current level is null and no event goes
    // out.
    if (!MakeLevel()) return Log::Error("Couldn't instantiate level template.");

    if (!immediate) SlideIn();
    GameModeManager::Instance()->GetCurrentGameModeController()->InitializeLevel(*_currentLevel);
    GameEvents::Get().OnLoadedLevel.Raise(_currentLevel, immediate);
}

void LevelManager::OnEnable() {
    GameEvents& events = GameEvents::Get();
    Listen(events.OnClickedTapToContinueEndGame, &LevelManager::OnClickedTapToContinueEndGame);
    Listen(events.OnGameModeChanged, [this] { LoadLevel(true); });
    Listen(events.OnExitSpecialLevel, [this] { LoadLevel(false); });
}

void LevelManager::OnStart() {
    LoadLevel(true);
}

void LevelManager::OnClickedTapToContinueEndGame() {
    SetGlobalLevelIndex(GlobalLevelIndex() + 1);
    // Goes up before the load, because a mode may choose its template by the index, as the classic
    // mode does for reward levels.
    GameModeManager::Instance()->IncrementCurrentModeLevelIndex();
    LoadLevel(false);
}

void LevelManager::RemoveLevels() {
    // The current level joins those still sliding out from earlier loads, so none outlives an
    // immediate load. Entries may be null: there is no current level at first, and some slides
    // have finished.
    _slidingOut.push_back(_currentLevel);
    for (const Ref<LevelController>& level : std::exchange(_slidingOut, {})) {
        if (level) level->Leave();
    }
}

void LevelManager::SlideOut() {
    const Ref<LevelController> level = _currentLevel;
    if (!level) return;
    // Levels that finished their slide have been destroyed; dropping their empty references keeps
    // the list from growing with each load.
    std::erase(_slidingOut, nullptr);
    _slidingOut.push_back(level);
    Tween::Move(level->GetTransform(), {-transitionDistance, 0, 0},
                {.duration = levelGoAwaySpeed, .ease = easing, .onComplete = [level] { level->Leave(); }});
}

void LevelManager::SlideIn() {
    const auto arrive = [self = Ref(this)] {
        // The guard keeps a failing listener from skipping the next line, which would leave
        // `InTransition` true and block shots. Listeners still see the transition as running.
        Log::Guard([&] { GameEvents::Get().OnLoadedLevelFinishedTransition.Raise(CurrentLevel()); });
        self->_inTransition = false;
    };
    _inTransition = true;
    Transform& level = _currentLevel->GetTransform();
    // With a distance of 20, the new level moves from 20 to 0 along x while the old one moves from
    // 0 to -20.
    level.SetPosition({transitionDistance, 0, 0});
    _slideIn = Tween::Move(level, {}, {.duration = levelGoInSpeed, .ease = easing, .onComplete = arrive});
}

bool LevelManager::MakeLevel() {
    // Cleared first, so that a failure below cannot leave the old level standing as the new one.
    _currentLevel = nullptr;
    Log::Guard([this] {
        const LevelTemplate level = GameModeManager::Instance()->GetCurrentGameModeController()->GetLevelTemplate();
        _currentLevelTemplateName = level.Name();
        if (level) _currentLevel = &level.Instantiate();
    });
    return static_cast<bool>(_currentLevel);
}

}  // namespace Game
