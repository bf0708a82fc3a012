/*
 * Shows a cup's flag and prize, and plays its effect when it closes. The difficulty selects a row
 * of difficultyToDatas, which supplies the coins, the flag and the effect, while rewardType
 * decides between coins and a skin. Changing these fields alters nothing on screen until
 * UpdateView is called.
 */
#include "game/gameplay/hole_controller.h"

#include "engine/animation/animator.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/effects/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/visuals/effects_manager.h"
#include "shop/items/shop_item.h"

namespace Game {

using namespace Engine;

void DifficultyToData::Describe(TypeBuilder<DifficultyToData>& type) {
    type.Field("difficultyType", &DifficultyToData::difficultyType)
        .Field("coinAmount", &DifficultyToData::coinAmount)
        .Field("flagModel", &DifficultyToData::flagModel)
        .Field("fxTemplate", &DifficultyToData::fxTemplate);
}

void HoleController::Describe(TypeBuilder<HoleController>& type) {
    type.Field("specialRewardParent", &HoleController::specialRewardParent)
        .Field("specialFlagsParent", &HoleController::specialFlagsParent)
        .Field("regularFlag", &HoleController::regularFlag)
        .Field("difficultyType", &HoleController::difficultyType)
        .Field("difficultyToDatas", &HoleController::difficultyToDatas)
        .Field("coinRewardParent", &HoleController::coinRewardParent)
        .Field("coinAmountText", &HoleController::coinAmountText)
        .Field("skinRewardParent", &HoleController::skinRewardParent)
        .Field("skinRewardImage", &HoleController::skinRewardImage)
        .Field("IsActive", &HoleController::IsActive)
        .Field("HasSpecialReward", &HoleController::HasSpecialReward)
        .Property("CoinAmount", &HoleController::CoinAmount)
        .Method("UpdateView", &HoleController::UpdateView)
        .Method("Disappear", &HoleController::Disappear);
}

// Zero when no row has this difficulty. The reward type is not consulted, so a skin hole also
// returns the coins of its row.
int HoleController::CoinAmount() const {
    const DifficultyToData* data = OwnData();
    return data ? data->coinAmount : 0;
}

// Touches neither the plain flag nor HasSpecialReward; UpdateView sets the flags from that field.
void HoleController::InitializeDefault() {
    specialFlagsParent->SetActive(false);
    specialRewardParent->SetActive(false);
}

// Hides the prize alone. The special flag stays up until the next UpdateView, which then finds
// HasSpecialReward false and puts the plain flag back.
void HoleController::HideSpecialRewards() {
    HasSpecialReward = false;
    specialRewardParent->SetActive(false);
}

void HoleController::UpdateView() {
    regularFlag->SetActive(!HasSpecialReward);
    specialRewardParent->SetActive(HasSpecialReward);
    specialFlagsParent->SetActive(HasSpecialReward);
    // The parents are already off here, so the flags and prizes beneath them need no update.
    if (!HasSpecialReward) return;

    // Goes through all rows instead of stopping at the match, because the flag of a former
    // difficulty has to be switched off. Each row needs a flagModel.
    for (const DifficultyToData& data : difficultyToDatas) {
        data.flagModel->SetActive(data.difficultyType == difficultyType);
    }
    // A skin hole with no item set takes neither branch, and its two prize objects keep their
    // state.
    if (rewardType == HoleRewardType::Coins) {
        coinRewardParent->SetActive(true);
        skinRewardParent->SetActive(false);
        coinAmountText->SetText(std::to_string(CoinAmount()));
    } else if (SkinShopItem) {
        coinRewardParent->SetActive(false);
        skinRewardParent->SetActive(true);
        // Asks for the picture of an unlocked item, whatever the item's own status is.
        skinRewardImage->sprite = SkinShopItem->GetSpriteFor(Dravix::Shop::ShopItemStatus::Unlocked);
    }
}

void HoleController::Disappear() {
    Owner().RequireComponent<Animator>().SetTrigger("Disappear");
    const Vector3 position = GetTransform().Position();
    // A skin hole gets confetti from the shared manager. A coin hole plays the effect of its row,
    // or none if the row or its template is absent.
    if (rewardType == HoleRewardType::Skin) {
        EffectsManager::Instance()->PlayConfettis(position, nullptr);
    } else if (const DifficultyToData* data = OwnData(); data && data->fxTemplate) {
        data->fxTemplate.Instantiate({.parent = &Owner(), .position = position});
    }
}

// The first row with this difficulty wins, and later duplicates are ignored. The pointer leads
// into the vector, so it must not be kept across a change to the list, and it is null when nothing
// matches.
const DifficultyToData* HoleController::OwnData() const {
    for (const DifficultyToData& data : difficultyToDatas) {
        if (data.difficultyType == difficultyType) return &data;
    }
    return nullptr;
}

}  // namespace Game
