#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Image;
}

namespace Dravix::Ads {

/// Shows an image behind the banner while there is one.
class BannerBackgroundBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BannerBackgroundBehaviour>& type);

    /// The first in the loaded scenes, or null.
    static Engine::Ref<BannerBackgroundBehaviour> Instance();

    Engine::Ref<Engine::Image> Background;  ///< On another object, or hiding it would hide this one from the search.

    void SetActive(bool active);

private:
    void OnWake() override;
};

}  // namespace Dravix::Ads
