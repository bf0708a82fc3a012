/*
 * Shows the win screen and takes the player on from it. Activation starts a short delay before
 * taps count, updates the row of balls and picks a cheer. A tap then either brings up the
 * free-skin pop-up or continues to the next level. The pop-up answers through events, which come
 * back into the same click method as forced calls and finish what the tap began. Two flags guard
 * this: one for the delay, one for a win that has been continued from.
 */
#include "game/ui/end_game_win_menu.h"

#include <fmt/core.h>

#include "ads/monetization_manager.h"
#include "engine/animation/animator.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/text.h"
#include "game/extension_methods.h"
#include "game/game_events.h"
#include "game/modes/game_mode_controller.h"
#include "game/modes/game_mode_manager.h"
#include "game/skins/sub_shop_controller.h"
#include "game/ui/end_game_level_counter.h"
#include "shell/core/utilities/stored_count.h"

namespace Game::UI {

using namespace Engine;

void EndGameWinMenu::Describe(TypeBuilder<EndGameWinMenu>& type) {
    type.Base<MenuPanel>()
        .Field("winText", &EndGameWinMenu::winText)
        .Field("winTextShadow", &EndGameWinMenu::winTextShadow)
        .Field("levelText", &EndGameWinMenu::levelText)
        .Field("tapToContinueText", &EndGameWinMenu::tapToContinueText)
        .Field("endGameLevelCounter", &EndGameWinMenu::endGameLevelCounter)
        .Field("tapToContinueScaleTime", &EndGameWinMenu::tapToContinueScaleTime)
        .Field("timeUntilClickable", &EndGameWinMenu::timeUntilClickable)
        .Field("levelCountForFreeSkinPopup", &EndGameWinMenu::levelCountForFreeSkinPopup)
        .Field("words", &EndGameWinMenu::words)
        .Field("_clickable", &EndGameWinMenu::_clickable, Access::NonPublic)
        .Method("OnClickedTapToContinueButton", &EndGameWinMenu::OnClickedTapToContinueButton);
}

int EndGameWinMenu::LevelCountSinceFreeSkinPopup() {
    return Dravix::Shell::StoredCount("LevelCountSinceFreeSkinPopup");
}

void EndGameWinMenu::SetLevelCountSinceFreeSkinPopup(int count) {
    Preferences::SetInt("LevelCountSinceFreeSkinPopup", count);
}

void EndGameWinMenu::OnWake() {
    _animator = &Owner().RequireComponent<Animator>();
    GameEvents& events = GameEvents::Get();
    events.FreeSkinOnShowPopup.Add(Life(), [this] { _animator->SetBool("MainVisible", false); });
    // Forced, because the tap that brought up the pop-up has already cleared _clickable.
    events.FreeSkinOnClickedNoThanks.Add(Life(), [this] { OnClickedNextLevel(true); });
    events.FreeSkinOnTapToContinue.Add(Life(), [this] { OnClickedNextLevel(true); });
}

void EndGameWinMenu::OnStart() {
    // The target is taken from the scale at the start, so the text swings between its own size and
    // 1.13 times that.
    Tween::Scale(
        *tapToContinueText, tapToContinueText->LocalScale() * 1.13f,
        {.duration = tapToContinueScaleTime, .ease = Ease::InOutSine, .loops = TweenOptions::kForever, .yoyo = true});
}

void EndGameWinMenu::OnActivate(bool /*immediate*/) {
    const GameModeController& mode = *GameModeManager::Instance()->GetCurrentGameModeController();
    // Stays false while the pop-up is open, so that its closing event can still continue from this
    // win.
    _continued = false;
    StartRoutine(AcceptTapsSoon());
    _animator->SetTrigger("Appear");
    _animator->SetBool("NewTheme", mode.IsLastLevelInColorBatch());

    // On the first activation the balls of earlier levels may not be lit yet. They appear at once,
    // and only the newest is animated.
    if (std::exchange(_firstActivation, false)) {
        endGameLevelCounter->ActivateUpToIndexImmediate(mode.CurrentLevelRelativeIndex());
    } else {
        endGameLevelCounter->ActivateUpToIndex(mode.CurrentLevelRelativeIndex());
    }
    // Drawn once, so that the text and its shadow show the same words.
    const std::string cheer = ExtensionMethods::RandomElement(words);
    winText->SetText(cheer);
    winTextShadow->SetText(cheer);
    levelText->SetText(fmt::format("Level {0} cleared!", mode.LevelIndex() + 1));
}

void EndGameWinMenu::OnDeactivate(bool immediate) {
    if (immediate) return;
    _animator->SetTrigger("Disappear");
    _animator->SetBool("MainVisible", true);
    _animator->SetBool("MainShortTransition", false);
}

Routine EndGameWinMenu::AcceptTapsSoon() {
    _clickable = false;
    co_await Seconds(timeUntilClickable);
    _clickable = true;
}

void EndGameWinMenu::OnClickedNextLevel(bool forceClick) {
    if (!_clickable) {
        Log::Info("Tap to continue on end game not allowed.");
        if (!forceClick) return;
    }
    // A forced call gets past the check above, and AcceptTapsSoon may set _clickable again after
    // it. This flag is what keeps a win from being continued from twice.
    if (_continued) return;
    Log::Info("Tap to continue on end game allowed.");
    _clickable = false;

    // A forced call skips this, since the tap that led to the pop-up has already been through it,
    // and the event would be raised twice for one win.
    if (!forceClick && GameModeManager::Instance()->GetCurrentGameModeController()->IsLastLevelInColorBatch()) {
        endGameLevelCounter->DeactivateAll();
        GameEvents::Get().OnClickedNextAfterColorBatch.Raise();
    }

    // With a limit of 10 and a count of 0, ten wins bring the count to 10 and the eleventh shows
    // the pop-up. The count is set to 0, and the forced call that follows makes it 1, so the next
    // pop-up comes ten wins later.
    if (LevelCountSinceFreeSkinPopup() >= levelCountForFreeSkinPopup && !forceClick &&
        SubShopController::Instance()->HasRewardedSkinsLeft()) {
        SetLevelCountSinceFreeSkinPopup(0);
        return GameEvents::Get().FreeSkinOnShowPopup.Raise();
    }

    _continued = true;
    SetLevelCountSinceFreeSkinPopup(LevelCountSinceFreeSkinPopup() + 1);
    TryToShowInterstitial();
    GameEvents::Get().OnClickedTapToContinueEndGame.Raise();
}

void EndGameWinMenu::TryToShowInterstitial() {
    auto& monetization = Dravix::Ads::MonetizationManager::Instance();
    if (!monetization.IsConditionalDisplay()) {
        return Log::Info("EndGame: Minimum time between two interstitials not passed yet.");
    }
    // A failed ad is logged and does not hold up the next level.
    monetization.DisplayInterstitial("OnClickedNextLevel", true, true).Catch([](const std::exception& error) {
        Log::Error(error.what());
    });
}

}  // namespace Game::UI
