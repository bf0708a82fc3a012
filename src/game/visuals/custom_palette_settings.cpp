/*
 * One table pairs each plain colour setting with the palette entry it fills. Describing the fields
 * and building a palette both walk that table, so a row added to it reaches both. The trail
 * colours and the particle gradient have no row, because they fill gradients instead of single
 * colours, and each function handles them by hand. Building a palette does not look at
 * useCustomColors, so that decision is left to the caller.
 */
#include "game/visuals/custom_palette_settings.h"

#include "engine/reflect/type_builder.h"
#include "game/visuals/color_palette.h"

namespace Game {

using namespace Engine;

namespace {

using Settings = CustomPaletteSettings;

/// Each custom colour, and the palette's entry of the same meaning.
constexpr struct {
    // The name under which the field is described. It is independent of the member's C++ name, so
    // renaming the member does not change it.
    const char* name;
    // Pointers to members hold no object's address, so the constant table serves every settings
    // object and every palette.
    Color Settings::*custom;
    Color ColorPalette::*entry;
} kColors[] = {
    {"waterColor", &Settings::waterColor, &ColorPalette::water},
    {"cameraBackgroundColor", &Settings::cameraBackgroundColor, &ColorPalette::cameraBackground},
    {"horizonFadeColor", &Settings::horizonFadeColor, &ColorPalette::horizonFade},
    {"ballAlbedoColor", &Settings::ballAlbedoColor, &ColorPalette::ballAlbedo},
    {"ballEmissionColor", &Settings::ballEmissionColor, &ColorPalette::ballEmission},
    {"starAlbedoColor", &Settings::starAlbedoColor, &ColorPalette::starAlbedo},
    {"starEmissionColor", &Settings::starEmissionColor, &ColorPalette::starEmission},
    {"holeColor", &Settings::holeColor, &ColorPalette::hole},
    {"holeEmissionColor", &Settings::holeEmissionColor, &ColorPalette::holeEmission},
    {"holeFlagColor", &Settings::holeFlagColor, &ColorPalette::holeFlag},
    {"holeStickColor", &Settings::holeStickColor, &ColorPalette::holeStick},
    {"obstaclesColor", &Settings::obstaclesColor, &ColorPalette::obstacles},
    {"aimArrowOutlineColor", &Settings::aimArrowOutlineColor, &ColorPalette::aimArrowOutline},
    {"aimArrowInsideColor", &Settings::aimArrowInsideColor, &ColorPalette::aimArrowInside},
    {"environmentBlock1Color", &Settings::environmentBlock1Color, &ColorPalette::environmentBlock1},
    {"environmentBlock2Color", &Settings::environmentBlock2Color, &ColorPalette::environmentBlock2},
    {"levelNumberTextColor", &Settings::levelNumberTextColor, &ColorPalette::levelNumberText},
    {"environmentLightingSky", &Settings::environmentLightingSky, &ColorPalette::environmentLightingSky},
    {"environmentLightingEquator", &Settings::environmentLightingEquator, &ColorPalette::environmentLightingEquator},
    {"environmentLightingGround", &Settings::environmentLightingGround, &ColorPalette::environmentLightingGround},
};

}  // namespace

void CustomPaletteSettings::Describe(TypeBuilder<CustomPaletteSettings>& type) {
    for (const auto& color : kColors) type.Field(color.name, color.custom);
    type.Field("useCustomColors", &Settings::useCustomColors)
        .Field("trailColorStart", &Settings::trailColorStart)
        .Field("trailColorEnd", &Settings::trailColorEnd)
        .Field("ballTrailParticleGradient", &Settings::ballTrailParticleGradient);
}

Gradient CustomPaletteSettings::CreateTrailGradientFromColor(Color start, Color end) {
    // Each key is a value followed by its place along the trail: start sits at 0 with alpha 1, and
    // end sits at 1 with alpha 0.
    return {.colorKeys = {{start, 0}, {end, 1}}, .alphaKeys = {{1, 0}, {0, 1}}};
}

std::shared_ptr<ColorPalette> CustomPaletteSettings::CreateCustomPalette() const {
    // Each call makes a new palette. Entries that nothing below assigns keep the values a
    // ColorPalette is constructed with.
    auto palette = std::make_shared<ColorPalette>();
    // For the first row this amounts to palette->water = waterColor.
    for (const auto& color : kColors) (*palette).*color.entry = this->*color.custom;
    palette->particleGradient = ballTrailParticleGradient;
    palette->trailRendererGradient = CreateTrailGradientFromColor(trailColorStart, trailColorEnd);
    return palette;
}

}  // namespace Game
