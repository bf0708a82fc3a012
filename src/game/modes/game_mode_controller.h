#pragma once

#include <string>
#include <vector>

#include "engine/content/template.h"
#include "game/modes/game_mode.h"

namespace Game {

class HoleController;
class LevelController;

using LevelTemplate = Engine::Template<LevelController>;

/// One mode's rules and progress: which level comes next, and what a launch, a hole, a fall and a reset mean.
/// Its hooks are called only while its mode is the current one.
class GameModeController : public Engine::Component {
public:
    static constexpr int LEVEL_COLOR_BATCH_SIZE = 5;
    static constexpr int LEVEL_DIFFICULTY_BATCH_SIZE = 4;

    static void Describe(Engine::TypeBuilder<GameModeController>& type);

    std::vector<LevelTemplate> levelTemplates;      ///< Played first, in order.
    std::vector<LevelTemplate> easyLevelTemplates;  ///< Then drawn at random, as are the hard ones.
    std::vector<LevelTemplate> hardLevelTemplates;

    virtual GameMode GetGameMode() const = 0;

    bool Unlocked() const;
    void SetUnlocked(bool unlocked);

    std::string LevelIndexKey() const;
    /// Counts from 0.
    int LevelIndex() const;
    void SetLevelIndex(int index);
    void IncrementIndex() { SetLevelIndex(LevelIndex() + 1); }

    int LevelCount() const { return static_cast<int>(levelTemplates.size()); }
    bool IsProceduralLevel() const { return LevelIndex() >= LevelCount(); }
    /// The level's place among those that share a palette.
    int CurrentLevelRelativeIndex() const { return LevelIndex() % LEVEL_COLOR_BATCH_SIZE; }
    bool IsIndexHardLevel() const { return (LevelIndex() + 1) % LEVEL_DIFFICULTY_BATCH_SIZE == 0; }
    virtual bool IsLastLevelInColorBatch() const { return (LevelIndex() + 1) % LEVEL_COLOR_BATCH_SIZE == 0; }
    virtual bool HasBallToPlay() const { return true; }

    /// The level for the stored index. A random draw is remembered, so each call may give another.
    virtual LevelTemplate GetLevelTemplate();
    virtual void InitializeLevel(LevelController& level);

protected:
    struct HoleOutcome {
        bool winLevel = false;
        bool customAnalytics = false;
    };

    void OnEnable() override;

    virtual void DoOnLaunchedBall() {}
    virtual void DoOnClickedResetButton() {}
    virtual void DoOnBallEnteredLoseTrigger() {}
    virtual HoleOutcome DoOnBallEnteredHole(LevelController& level, const Engine::Ref<HoleController>& hole) = 0;

    /// Draws so that each level of the list comes once before any comes twice. What has been played is stored
    /// under `keyPrefix` + "_" + its place in the list.
    static LevelTemplate DrawUnplayed(const std::vector<LevelTemplate>& levels, const std::string& keyPrefix);

    /// Brings the ball and the camera back for another shot.
    static void ReturnToStart();

private:
    bool IsCurrent() const;
    std::string Key(const std::string& suffix) const;

    void OnLaunchedBall();
    void OnBallEnteredHole(const Engine::Ref<HoleController>& hole);
    void OnClickedResetButton();
    void OnBallEnteredLoseTrigger();
};

/// Any hole wins. Its levels are built around boosters.
class BoosterGameModeController final : public GameModeController {
public:
    static void Describe(Engine::TypeBuilder<BoosterGameModeController>& type);

    GameMode GetGameMode() const override { return GameMode::Booster; }

private:
    HoleOutcome DoOnBallEnteredHole(LevelController&, const Engine::Ref<HoleController>&) override {
        return {.winLevel = true};
    }
};

}  // namespace Game
