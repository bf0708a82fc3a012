/*
 * Binds the names that palettes use to the members of ColorPalette. Each colour has one name,
 * while the trail's gradient answers to three, so that older palettes still load.
 */
#include "game/visuals/color_palette.h"

#include "engine/reflect/type_builder.h"

namespace Game {

using namespace Engine;

void ColorPalette::Describe(TypeBuilder<ColorPalette>& type) {
    // Each string is the name a palette gives its colour, so it must stay as it is even when the
    // member is renamed. A new colour needs an entry here as well as a member. Entries are bound
    // by member pointer, so their order need not follow the struct: particleGradient comes before
    // trailRendererGradient here and after it there.
    type.Field("water", &ColorPalette::water)
        .Field("waterPlouf", &ColorPalette::waterPlouf)
        .Field("cameraBackground", &ColorPalette::cameraBackground)
        .Field("horizonFade", &ColorPalette::horizonFade)
        .Field("ballAlbedo", &ColorPalette::ballAlbedo)
        .Field("ballEmission", &ColorPalette::ballEmission)
        .Field("ball2Albedo", &ColorPalette::ball2Albedo)
        .Field("ball2Emission", &ColorPalette::ball2Emission)
        .Field("hole", &ColorPalette::hole)
        .Field("holeEmission", &ColorPalette::holeEmission)
        .Field("holeFlag", &ColorPalette::holeFlag)
        .Field("holeStick", &ColorPalette::holeStick)
        .Field("starAlbedo", &ColorPalette::starAlbedo)
        .Field("starEmission", &ColorPalette::starEmission)
        .Field("obstacles", &ColorPalette::obstacles)
        .Field("aimArrowOutline", &ColorPalette::aimArrowOutline)
        .Field("aimArrowInside", &ColorPalette::aimArrowInside)
        .Field("environmentBlock1", &ColorPalette::environmentBlock1)
        .Field("environmentBlock2", &ColorPalette::environmentBlock2)
        .Field("levelNumberText", &ColorPalette::levelNumberText)
        .Field("environmentLightingSky", &ColorPalette::environmentLightingSky)
        .Field("environmentLightingEquator", &ColorPalette::environmentLightingEquator)
        .Field("environmentLightingGround", &ColorPalette::environmentLightingGround)
        .Field("particleGradient", &ColorPalette::particleGradient)
        .Field("trailRendererGradient", &ColorPalette::trailRendererGradient);

    // What older palettes call that last one.
    type.Field("trailGradient", &ColorPalette::trailRendererGradient)
        .Field("trail", &ColorPalette::trailRendererGradient);
}

}  // namespace Game
