/*
 * Adds reward levels to the regular ones: at each full batch of level indices the player gets a
 * course whose holes pay coins or a skin, with a limited number of balls. The offer is kept in the
 * preferences until it is used up, and the index of the last used one keeps it from returning.
 * While such a level is played, `_playingRewardLevel` steers the handlers for shots, holes and
 * misses. It ends through `ExitSpecialLevel`, or through `Forfeit` when the mode changes.
 */
#include "game/modes/classic_game_mode_controller.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "ads/monetization_manager.h"
#include "analytics/events/hyper_casual_game_events.h"
#include "engine/reflect/type_builder.h"
#include "engine/storage/preferences.h"
#include "game/game_events.h"
#include "game/gameplay/hole_controller.h"
#include "game/gameplay/player_controller.h"
#include "game/inventory_manager.h"
#include "game/levels/level_controller.h"
#include "game/levels/level_manager.h"
#include "game/skins/sub_shop_controller.h"
#include "game/ui/special_level_ball_counter.h"
#include "game/ui/special_level_canvas.h"
#include "game/ui/world_level_counter.h"
#include "gameflow/game_flow.h"

namespace Game {

using namespace Engine;

namespace {

// What the reward level on offer has shown, until it is begun or left: a run that ends before its first shot
// leaves the next one to offer the same course and skin.
constexpr std::string_view kOfferedLevelKey = "SpecialLevelOffered";
constexpr std::string_view kOfferedSkinKey = "SpecialLevelOfferedSkin";

/// The skin that the reward level on offer has shown, while it can still be won; else a new one.
Dravix::Shop::ShopItem* SkinToOffer(const SubShopController& shop) {
    // The stored skin is kept only if it still exists, still belongs to the reward page and has
    // not been unlocked since.
    Dravix::Shop::ShopItem* offered = shop.GetItem(Preferences::GetString(kOfferedSkinKey));
    if (offered && offered->pageIndex == SubShopController::kRewardLevelPage && !offered->IsUnlocked()) return offered;
    Dravix::Shop::ShopItem* skin = shop.GetRandomUnlockableSkin(SubShopController::kRewardLevelPage);
    // Stored only when there is one. Without a skin the hole pays coins, as `OnRewardHole` asks
    // for an item too.
    if (skin) Preferences::SetString(kOfferedSkinKey, skin->id);
    return skin;
}

/// Makes the first hard hole pay a skin, while there are any left.
void OfferSkin(const LevelController& level) {
    const SubShopController& shop = *SubShopController::Instance();
    // With every skin of the page unlocked, the holes keep the rewards they were set up with.
    if (!shop.HasUnlockableSkinsLeft(SubShopController::kRewardLevelPage)) return;
    for (const auto& hole : level.Holes) {
        if (hole->difficultyType != HoleDifficultyType::Hard) continue;
        hole->rewardType = HoleRewardType::Skin;
        hole->SkinShopItem = SkinToOffer(shop);
        return;
    }
    Log::Error("Did not find any hole tagged as 'Hard'.");
}

}  // namespace

void ClassicGameModeController::Describe(TypeBuilder<ClassicGameModeController>& type) {
    type.Base<GameModeController>()
        .Field("specialLevels", &ClassicGameModeController::specialLevels)
        .Field("specialLevelCanvas", &ClassicGameModeController::specialLevelCanvas)
        .Field("BallCount", &ClassicGameModeController::BallCount)
        .Field("Finished", &ClassicGameModeController::Finished)
        .Property("IsSpecialRewardLevel", &ClassicGameModeController::IsSpecialRewardLevel)
        .Method("OnNoMoreBalls", &ClassicGameModeController::OnNoMoreBalls);
}

int ClassicGameModeController::LastSpecialLevelIndex() {
    // The default of -1 matches no level index, so the first reward level does not pass for one
    // already used.
    return Preferences::GetInt("LastSpecialLevelIndex", -1);
}

void ClassicGameModeController::SetLastSpecialLevelIndex(int index) {
    Preferences::SetInt("LastSpecialLevelIndex", index);
    // Using up an index also withdraws its offer, so the next reward level draws a new course and
    // skin.
    Preferences::DeleteKey(kOfferedLevelKey);
    Preferences::DeleteKey(kOfferedSkinKey);
}

bool ClassicGameModeController::IsSpecialRewardLevel() const {
    const int index = LevelIndex();
    // With a batch size of 5, the indices 5, 10 and 15 would qualify but not 0. Index 10 stops
    // qualifying as soon as it is stored as the last one.
    return index != 0 && index % LEVEL_COLOR_BATCH_SIZE == 0 && index != LastSpecialLevelIndex();
}

LevelTemplate ClassicGameModeController::GetLevelTemplate() {
    if (!IsSpecialRewardLevel() || specialLevels.empty()) return GameModeController::GetLevelTemplate();
    const std::string offered = Preferences::GetString(kOfferedLevelKey);
    const auto shown = std::ranges::find(specialLevels, offered, &LevelTemplate::Name);
    // A stored name that matches none of the templates is passed over, and a new course is drawn.
    if (!offered.empty() && shown != specialLevels.end()) return *shown;
    LevelTemplate drawn = DrawUnplayed(specialLevels, "SpecialLevel");
    Preferences::SetString(kOfferedLevelKey, drawn.Name());
    return drawn;
}

void ClassicGameModeController::InitializeLevel(LevelController& level) {
    GameModeController::InitializeLevel(level);
    // Kept apart from `IsSpecialRewardLevel`, which turns false at the first shot, when the index
    // is stored, although the level is still being played.
    _playingRewardLevel = IsSpecialRewardLevel();
    if (!_playingRewardLevel) return;

    // Replacing the whole record clears the counts of an earlier reward level and starts the clock
    // for this one.
    specialLevelData = {.startDateTime = Time::Now()};
    // Comes before the loop, so that `UpdateView` finds the hard hole with its skin already
    // assigned.
    OfferSkin(level);
    for (const auto& hole : level.Holes) {
        hole->HasSpecialReward = true;
        hole->UpdateView();
    }
    level.worldLevelCounter->SetMode(WorldLevelCounter::Mode::SpecialLevel);
    Finished = false;
    BallCount = kBallsPerRound;
    specialLevelCanvas->Open(true);
}

void ClassicGameModeController::OnNoMoreBalls() {
    specialLevelCanvas->ShowNoMoreBallsPopup();
}

void ClassicGameModeController::ExitSpecialLevel(bool won) {
    // Only the first call for a level gets past this, so it is reported and left once.
    if (!std::exchange(_playingRewardLevel, false)) return;
    // Must precede the exit event: `LevelManager` answers that by loading a level for the same
    // index, which now has to be the regular one. For a player who leaves without a shot, this is
    // where the offer is used up.
    SetLastSpecialLevelIndex(LevelIndex());
    specialLevelCanvas->FlashClose();
    PlayerController::Instance()->HideBall();
    // Also before the event, while the current template name is still that of the reward level.
    ReportSpecialLevel(won);
    GameEvents::Get().OnExitSpecialLevel.Raise(won);
    Dravix::GameFlow::GameFlow::Instance()->SetTrigger("SpecialLevelExit");
}

void ClassicGameModeController::OnEnable() {
    GameModeController::OnEnable();
    GameEvents& events = GameEvents::Get();
    Listen(events.OnClickedGetMoreBalls, &ClassicGameModeController::OnClickedGetMoreBalls);
    Listen(events.OnClickedSpecialLevelNoThanks, [this] { ExitSpecialLevel(false); });
    Listen(events.OnGameModeChanged, &ClassicGameModeController::Forfeit);
}

void ClassicGameModeController::OnStart() {
    specialLevelCanvas->CloseImmediate();
}

void ClassicGameModeController::DoOnLaunchedBall() {
    if (!_playingRewardLevel) return;
    // Neither the balls nor the paid holes are stored, so from its first shot on, the next run plays the regular
    // level however this one ends: one that has been killed would otherwise be offered again, and pay its holes
    // twice. Until then, a kill loses nothing, and the next run offers it again.
    SetLastSpecialLevelIndex(LevelIndex());
    ++specialLevelData.BallsLaunched;
    --BallCount;
    specialLevelCanvas->BallCounter->RemoveNextBall();
}

GameModeController::HoleOutcome ClassicGameModeController::DoOnBallEnteredHole(LevelController& level,
                                                                               const Ref<HoleController>& hole) {
    // On a regular level any hole wins. On a reward level a hole only pays, and the level ends
    // through `ExitSpecialLevel`, which sends its own report.
    if (!_playingRewardLevel) return {.winLevel = true};
    if (hole && hole->HasSpecialReward) OnRewardHole(level, *hole);
    return {.customAnalytics = true};
}

void ClassicGameModeController::OnClickedGetMoreBalls() {
    // Counts requests, since it runs before the outcome of the ad is known.
    ++specialLevelData.RewardedsWatched;
    const auto refill = [self = Ref(this)] {
        if (!self) return;
        // Sets a full round and does not add to what is left. The callback may come after the
        // controller has gone, hence the check.
        self->BallCount = kBallsPerRound;
        self->specialLevelCanvas->HideNoMoreBallsPopup();
    };
    Dravix::Ads::MonetizationManager::Instance().DisplayRewarded("FreeSkinPopup", refill, true);
}

void ClassicGameModeController::OnRewardHole(LevelController& level, HoleController& hole) {
    // A closed hole pays nothing, and the shot counts as a miss, which opens the pop-up if it was
    // the last ball.
    if (!hole.IsActive) {  // It has paid already.
        OnMiss();
        return ReturnToStart();
    }

    // A skin hole without an item falls through to coins.
    const bool paysSkin = hole.rewardType == HoleRewardType::Skin && hole.SkinShopItem;
    if (paysSkin) {
        hole.SkinShopItem->Unlock(true);
        GameEvents::Get().OnSkinUnlocked.Raise();
        specialLevelCanvas->ShowUnlockedSkinPopup(*hole.SkinShopItem);
    } else {
        InventoryManager::SetCoinAmount(InventoryManager::CoinAmount() + hole.CoinAmount());
    }
    CountHit(hole);
    // Closed before the count below, so that hitting the last of three holes brings the number
    // from 1 to 0 and sets `Finished`.
    level.DisableHole(&hole);

    Finished = level.ActiveHoleCount() == 0;
    if (Finished && !paysSkin) return ExitSpecialLevel(true);  // After a skin, the tap on its pop-up does that.
    // The ball was deducted at launch, so zero means that this shot was the last of the round.
    // Once all holes are closed, more balls would be of no use.
    if (!Finished && BallCount == 0) OnNoMoreBalls();
    ReturnToStart();
}

void ClassicGameModeController::CountHit(const HoleController& hole) {
    // Raised for every paying hit, whereas the flags below only record that a difficulty was hit
    // at least once.
    ++specialLevelData.BallsInHole;
    switch (hole.difficultyType) {
        case HoleDifficultyType::Easy: specialLevelData.EasyHoleWon = true; return;
        case HoleDifficultyType::Medium: specialLevelData.MediumHoleWon = true; return;
        case HoleDifficultyType::Hard: specialLevelData.HardHoleWon = true; return;
    }
    Log::Error("Unknown difficulty type.");
}

void ClassicGameModeController::OnMiss() {
    if (!_playingRewardLevel) return;
    // The pop-up depends on the balls left after the launch, so the final miss of a round opens
    // it.
    if (BallCount == 0) OnNoMoreBalls();
    ++specialLevelData.BallsMissed;
}

void ClassicGameModeController::ReportSpecialLevel(bool won) const {
    using namespace Dravix::Analytics;
    Log::Info("Custom end game analytics events for special level.");
    const SpecialLevelData& data = specialLevelData;
    HyperCasualGameEvents::EndGame(won ? COMPLETION_STATUS::COMPLETE : COMPLETION_STATUS::FAIL, 0, "", 1,
                                   {{"BallsLaunched", data.BallsLaunched},
                                    {"BallsMissed", data.BallsMissed},
                                    {"BallsInHole", data.BallsInHole},
                                    {"EasyHoleWon", data.EasyHoleWon},
                                    {"MediumHoleWon", data.MediumHoleWon},
                                    {"HardHoleWon", data.HardHoleWon},
                                    {"RewardedsWatched", data.RewardedsWatched},
                                    {"TimeSpentSeconds", data.SecondsSinceStart()},
                                    {"LevelTemplateName", LevelManager::CurrentLevelTemplateName()}});
}

// Neither the report nor the exit event is sent here. After a shot the index is stored already and
// the condition is false; before one, this uses up the reward level that was due.
void ClassicGameModeController::Forfeit() {
    _playingRewardLevel = false;
    if (IsSpecialRewardLevel()) SetLastSpecialLevelIndex(LevelIndex());
}

}  // namespace Game
