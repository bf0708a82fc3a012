#pragma once

#include <vector>

#include "engine/content/template.h"
#include "engine/core/enum_names.h"

namespace Engine {
class Image;
class ParticleSystem;
class Text;
}  // namespace Engine

namespace Dravix::Shop {
class ShopItem;
}  // namespace Dravix::Shop

namespace Game {

enum class HoleDifficultyType { Easy, Medium, Hard };
inline Engine::EnumNames<HoleDifficultyType> NamesOf(HoleDifficultyType) {
    return {"Easy", "Medium", "Hard"};
}

enum class HoleRewardType { Coins, Skin };

/// What a hole of one difficulty pays and shows in a reward level.
struct DifficultyToData {
    static void Describe(Engine::TypeBuilder<DifficultyToData>& type);

    HoleDifficultyType difficultyType{};
    int coinAmount = 0;
    Engine::Ref<Engine::SceneObject> flagModel;
    Engine::Template<Engine::ParticleSystem> fxTemplate;
};

/// A cup with its flag and, in a reward level, its prize.
class HoleController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<HoleController>& type);

    Engine::Ref<Engine::SceneObject> specialRewardParent;
    Engine::Ref<Engine::SceneObject> specialFlagsParent;
    Engine::Ref<Engine::SceneObject> regularFlag;
    HoleDifficultyType difficultyType{};
    std::vector<DifficultyToData> difficultyToDatas;
    Engine::Ref<Engine::SceneObject> coinRewardParent;
    Engine::Ref<Engine::Text> coinAmountText;
    Engine::Ref<Engine::SceneObject> skinRewardParent;
    Engine::Ref<Engine::Image> skinRewardImage;

    bool IsActive = true;  ///< It has not been hit yet.
    bool HasSpecialReward = false;
    HoleRewardType rewardType = HoleRewardType::Coins;
    Engine::Ref<Dravix::Shop::ShopItem> SkinShopItem;  ///< What a skin hole pays.

    int CoinAmount() const;

    void InitializeDefault();
    void HideSpecialRewards();
    /// Shows the plain flag, or the flag of its difficulty and the prize.
    void UpdateView();
    /// Celebrates, and closes the cup.
    void Disappear();

private:
    const DifficultyToData* OwnData() const;
};

}  // namespace Game
