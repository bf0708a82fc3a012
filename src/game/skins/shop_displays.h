#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace Engine {
class Image;
class Material;
class Text;
}  // namespace Engine

namespace Game {

/// Gives the shop the colours of the page that is shown.
class DynamicColorController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DynamicColorController>& type);

    float colorTransitionTime = 0.5f;  ///< Seconds.
    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::Image> backgroundGradient;
    std::shared_ptr<Engine::Material> randomUnlockSelectionMaterial;
    std::vector<Engine::Color> pageColors;  ///< One for each page, as are the next.
    std::vector<Engine::Color> pageColorsGradient;

    void OnShopPageChange(int index) const;

private:
    void OnWake() override;
    void OnStart() override;

    Engine::Ref<Engine::Text> _pageTitleText;  ///< The text named "PageTitleText" of the first category view.
};

/// Fits the grid on its object to its page, once the page has its size.
class FixPageLayout final : public Engine::Component {
private:
    void OnStart() override { StartRoutine(Fit()); }

    Engine::Routine Fit() const;
};

/// Shows the coin balance.
class ShopViewMoneyDisplay final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ShopViewMoneyDisplay>& type);

    Engine::Ref<Engine::Text> moneyText;

    void OnCoinAmountChanged(int amount) const;

private:
    void OnEnable() override;
};

}  // namespace Game
