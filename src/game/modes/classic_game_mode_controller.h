#pragma once

#include "game/modes/game_mode_controller.h"
#include "game/modes/special_level_data.h"

namespace Game {

class SpecialLevelCanvas;

/// Any hole wins. Before every fifth level comes a reward level: three balls, and holes that pay.
class ClassicGameModeController final : public GameModeController {
public:
    static constexpr int kBallsPerRound = 3;

    static void Describe(Engine::TypeBuilder<ClassicGameModeController>& type);

    /// The level index whose reward level was last begun (by its first shot) or left: it is not offered again. -1
    /// before the first. Until then, the course and the skin that it shows are kept for the next run.
    static int LastSpecialLevelIndex();
    static void SetLastSpecialLevelIndex(int index);

    std::vector<LevelTemplate> specialLevels;
    Engine::Ref<SpecialLevelCanvas> specialLevelCanvas;

    // Of the reward level that is being played.
    SpecialLevelData specialLevelData;
    int BallCount = 0;
    bool Finished = false;  ///< Every hole has been hit.

    /// Whether a reward level is due at the stored index.
    bool IsSpecialRewardLevel() const;
    /// Whether the level on screen is one. That differs once the console has set another index under a level.
    bool IsPlayingRewardLevel() const { return _playingRewardLevel; }

    GameMode GetGameMode() const override { return GameMode::Classic; }
    bool IsLastLevelInColorBatch() const override { return IsSpecialRewardLevel(); }
    bool HasBallToPlay() const override { return BallCount > 0 || !_playingRewardLevel; }
    LevelTemplate GetLevelTemplate() override;
    void InitializeLevel(LevelController& level) override;

    /// Offers more balls.
    void OnNoMoreBalls();
    /// Goes on to the regular level of the same index. It does nothing once the reward level has been left.
    void ExitSpecialLevel(bool won);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnApplicationQuit() override { Forfeit(); }

    void DoOnLaunchedBall() override;
    void DoOnClickedResetButton() override { OnMiss(); }
    void DoOnBallEnteredLoseTrigger() override { OnMiss(); }
    HoleOutcome DoOnBallEnteredHole(LevelController& level, const Engine::Ref<HoleController>& hole) override;

    void OnClickedGetMoreBalls();
    void OnRewardHole(LevelController& level, HoleController& hole);
    void CountHit(const HoleController& hole);
    void OnMiss();
    void ReportSpecialLevel(bool won) const;
    /// A reward level that is left in any way is not offered again.
    void Forfeit();

    bool _playingRewardLevel = false;
};

}  // namespace Game
