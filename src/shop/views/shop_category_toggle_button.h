#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace Engine {
class Image;
class Material;
}  // namespace Engine

namespace Dravix::Shop {

/// The button that shows one category. Any of its images may be left out.
class ShopCategoryToggleButton : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ShopCategoryToggleButton>& type);

    int index = 0;  ///< Of its category.
    Engine::Ref<Engine::Image> BorderImg;
    Engine::Ref<Engine::Image> BGImg;
    Engine::Ref<Engine::Image> LogoImg;
    std::shared_ptr<Engine::Material> BorderSelectedMat;
    std::shared_ptr<Engine::Material> BorderNotSelectedMat;
    std::shared_ptr<Engine::Material> BGSelectedMat;
    std::shared_ptr<Engine::Material> BGNotSelectedMat;
    Engine::Color LogoSelectedMat = Engine::kWhite;
    Engine::Color LogoNotSelectedMat = Engine::kWhite;

    void OnClick() const;
    virtual void UpdateUI(bool selected);
    void UpdateSelected() { UpdateUI(true); }
    void UpdateNotSelected() { UpdateUI(false); }
};

}  // namespace Dravix::Shop
