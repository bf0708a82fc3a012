/*
 * Finds the scene's banner background and switches its image object on or off on request.
 */
#include "ads/ui/banner_background_behaviour.h"

#include "engine/core/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"

namespace Dravix::Ads {

void BannerBackgroundBehaviour::Describe(Engine::TypeBuilder<BannerBackgroundBehaviour>& type) {
    type.Field("Background", &BannerBackgroundBehaviour::Background);
}

Engine::Ref<BannerBackgroundBehaviour> BannerBackgroundBehaviour::Instance() {
    auto& instance = Engine::PerRun<Engine::Ref<BannerBackgroundBehaviour>>();
    // An empty result is not final: the next call searches again, so a background in a scene
    // loaded later is still found.
    if (!instance) instance = Engine::Scenes::Find<BannerBackgroundBehaviour>();
    return instance;
}

void BannerBackgroundBehaviour::SetActive(bool active) {
    if (!Background) return Engine::Log::Error("BannerBackgroundBehaviour : You forgot to link the Background image");
    // Switches the whole object that holds the image, including whatever else sits on it.
    Background->Owner().SetActive(active);
}

void BannerBackgroundBehaviour::OnWake() {
    if (Background && &Background->Owner() == &Owner()) {
        Engine::Log::Warning("BannerBackgroundBehaviour : Do not use the same object to host the Background Image");
    }
}

}  // namespace Dravix::Ads
