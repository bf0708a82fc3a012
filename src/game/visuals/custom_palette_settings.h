#pragma once

#include <memory>

#include "engine/animation/gradient.h"
#include "engine/core/color.h"
#include "engine/reflect/describe.h"

namespace Game {

struct ColorPalette;

/// Colours that a designer tries out on the palette manager before they become a palette of their own.
struct CustomPaletteSettings {
    static void Describe(Engine::TypeBuilder<CustomPaletteSettings>& type);

    bool useCustomColors = false;
    Engine::Color waterColor;
    Engine::Color cameraBackgroundColor;
    Engine::Color horizonFadeColor;
    Engine::Color ballAlbedoColor;
    Engine::Color ballEmissionColor;
    Engine::Color starAlbedoColor;
    Engine::Color starEmissionColor;
    Engine::Color holeColor;
    Engine::Color holeEmissionColor;
    Engine::Color holeFlagColor;
    Engine::Color holeStickColor;
    Engine::Color obstaclesColor;
    Engine::Color aimArrowOutlineColor;
    Engine::Color aimArrowInsideColor;
    Engine::Color environmentBlock1Color;
    Engine::Color environmentBlock2Color;
    Engine::Color levelNumberTextColor;
    Engine::Color environmentLightingSky;
    Engine::Color environmentLightingEquator;
    Engine::Color environmentLightingGround;
    Engine::Color trailColorStart;
    Engine::Color trailColorEnd;
    Engine::Gradient ballTrailParticleGradient;

    /// From one colour to the other, fading out on the way.
    static Engine::Gradient CreateTrailGradientFromColor(Engine::Color start, Engine::Color end);

    /// The second ball and the splash keep the default colours.
    std::shared_ptr<ColorPalette> CreateCustomPalette() const;
};

}  // namespace Game
