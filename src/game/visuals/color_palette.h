#pragma once

#include "engine/animation/gradient.h"
#include "engine/content/asset.h"
#include "engine/core/color.h"

namespace Game {

/// The colours of the whole scene, for one batch of levels.
struct ColorPalette final : Engine::Asset {
    static void Describe(Engine::TypeBuilder<ColorPalette>& type);

    Engine::Color water;
    Engine::Color waterPlouf;  ///< The splash.
    Engine::Color cameraBackground;
    Engine::Color horizonFade;
    Engine::Color ballAlbedo;
    Engine::Color ballEmission;
    Engine::Color ball2Albedo;
    Engine::Color ball2Emission;
    Engine::Color hole;
    Engine::Color holeEmission;
    Engine::Color holeFlag;
    Engine::Color holeStick;
    Engine::Color starAlbedo;
    Engine::Color starEmission;
    Engine::Color obstacles;
    Engine::Color aimArrowOutline;
    Engine::Color aimArrowInside;
    Engine::Color environmentBlock1;  ///< The playing surface.
    Engine::Color environmentBlock2;  ///< The rails.
    Engine::Color levelNumberText;
    Engine::Color environmentLightingSky;
    Engine::Color environmentLightingEquator;
    Engine::Color environmentLightingGround;
    Engine::Gradient trailRendererGradient;
    Engine::Gradient particleGradient;  ///< The trail's particles, over their life.
};

}  // namespace Game
