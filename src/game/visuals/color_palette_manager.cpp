/*
 * Recolours the scene from a list of palettes, which a stored index walks through in a ring.
 * Waking sets the current palette; the end of a colour batch or of a special level stores the next
 * index and blends to its colours. For the blend, Apply hands each target to a Painter, which
 * starts a tween per colour, and a routine of the same length then clears the flag that keeps two
 * blends apart.
 */
#include "game/visuals/color_palette_manager.h"

#include "engine/animation/tween.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/camera/camera_controller.h"
#include "game/game_events.h"
#include "game/visuals/color_palette.h"
#include "shell/core/utilities/stored_count.h"

namespace Game {

using namespace Engine;

namespace {

// Keys into a material's `colors`, for the colours beside its main one.
constexpr const char* kEmissionColor = "_EmissionColor";
constexpr const char* kDepthGradientDeep = "_DepthGradientDeep";

/// Gives things their new colours: at once, or blended over some seconds.
class Painter {
public:
    explicit Painter(float seconds) : _seconds(seconds) {}

    /// `color` must stay where it is for as long as `life` lasts.
    void Paint(Lifetime life, Color& color, Color to, Ease ease) const {
        // With no time to fill there is no tween, and the colour is in place when the call
        // returns.
        if (_seconds > 0) {
            // The blend sets off from the colour as it stands now, not from that of the former
            // palette.
            Tween::Value(std::move(life), color, to, [&color](Color now) { color = now; },
                         {.duration = _seconds, .ease = ease});
        } else {
            color = to;
        }
    }

    /// The main colour of a material, an image or a sprite.
    template <class Pointer>
    void Paint(const Pointer& target, Color to) const {
        // An unset target is skipped, so a scene need not have all of them.
        if (target) Paint(target->Life(), target->color, to, Ease::OutQuad);
    }

    void Paint(const std::shared_ptr<Material>& material, const char* property, Color to) const {
        // The lookup yields a reference to the material's own entry, and the tween keeps writing
        // to it, so the entry must not be removed while a blend runs.
        if (material) Paint(material->Life(), material->colors[property], to, Ease::Linear);
    }

private:
    float _seconds;
};

}  // namespace

void ColorPaletteManager::Describe(TypeBuilder<ColorPaletteManager>& type) {
    type.Field("colorTransitionTime", &ColorPaletteManager::colorTransitionTime)
        .Field("colorPalettes", &ColorPaletteManager::colorPalettes)
        .Field("colorPaletteId", &ColorPaletteManager::colorPaletteId)
        .Field("defaultPalette", &ColorPaletteManager::defaultPalette)
        .Field("custom", &ColorPaletteManager::custom)
        .Field("water", &ColorPaletteManager::water)
        .Field("waterPloufFX", &ColorPaletteManager::waterPloufFX)
        .Field("ball", &ColorPaletteManager::ball)
        .Field("ball2", &ColorPaletteManager::ball2)
        .Field("hole", &ColorPaletteManager::hole)
        .Field("holeFlag", &ColorPaletteManager::holeFlag)
        .Field("holeStick", &ColorPaletteManager::holeStick)
        .Field("star", &ColorPaletteManager::star)
        .Field("obstacles", &ColorPaletteManager::obstacles)
        .Field("environmentBlock1", &ColorPaletteManager::environmentBlock1)
        .Field("environmentBlock2", &ColorPaletteManager::environmentBlock2)
        .Field("levelNumberText", &ColorPaletteManager::levelNumberText)
        .Field("horizonFade", &ColorPaletteManager::horizonFade)
        .Field("aimArrowOutline", &ColorPaletteManager::aimArrowOutline)
        .Field("aimArrowInside", &ColorPaletteManager::aimArrowInside)
        .Field("trail", &ColorPaletteManager::trail)
        .Field("ballTrailParticleSystem", &ColorPaletteManager::ballTrailParticleSystem)
        .Property("InTransition", &ColorPaletteManager::InTransition)
        .Method("SetNextPalette", &ColorPaletteManager::SetNextPalette)
        .AfterLoad([](const ColorPaletteManager& manager) {
            const auto& palettes = manager.colorPalettes;
            // Null entries are turned away at loading because CurrentPalette dereferences its pick
            // without a test.
            if (palettes.empty() || std::count(palettes.begin(), palettes.end(), nullptr) > 0) {
                throw std::invalid_argument("colorPalettes must list at least one palette, and nothing else");
            }
        });
}

int ColorPaletteManager::CurrentPaletteIndex() {
    return Dravix::Shell::StoredCount("CurrentPaletteIndex");
}

void ColorPaletteManager::SetCurrentPaletteIndex(int index) {
    Preferences::SetInt("CurrentPaletteIndex", index);
}

void ColorPaletteManager::SetNextPalette() {
    // Stored first, since CurrentPalette reads the index back on the next line. It is stored
    // without wrapping: after 2 comes 3, even with three palettes.
    SetCurrentPaletteIndex(CurrentPaletteIndex() + 1);
    SetPaletteColorsOverTime(CurrentPalette());
}

void ColorPaletteManager::SetPaletteColorsOverTime(const ColorPalette& palette) {
    // Two blends at once would have two tweens writing to the same colour. The exchange sets the
    // flag and tests its old value in one step; a refused call leaves it set, for the running
    // routine to clear.
    if (std::exchange(_inTransition, true)) return Log::Error("Cannot do two color transitions at the same time!");
    Apply(palette, colorTransitionTime);
    StartRoutine(EndTransitionSoon());
}

void ColorPaletteManager::OnWake() {
    // Goes by the stored index, so the scene starts with the palette that was reached before.
    SetPaletteImmediate(CurrentPalette());
}

void ColorPaletteManager::OnEnable() {
    Listen(GameEvents::Get().OnClickedNextAfterColorBatch, &ColorPaletteManager::SetNextPalette);
    Listen(GameEvents::Get().OnExitSpecialLevel, &ColorPaletteManager::SetNextPalette);
}

const ColorPalette& ColorPaletteManager::CurrentPalette() const {
    // An empty list would make the remainder below a division by zero.
    if (colorPalettes.empty()) throw std::out_of_range("There are no palettes");
    // The remainder closes the ring: with three palettes, index 3 gives palette 0 and index 7
    // gives palette 1.
    return *colorPalettes[CurrentPaletteIndex() % colorPalettes.size()];
}

void ColorPaletteManager::Apply(const ColorPalette& palette, float seconds) {
    const Painter painter(seconds);
    painter.Paint(ball, palette.ballAlbedo);
    // Emission and main colour are separate entries of one material, so each gets its own tween:
    // the main one eases out, the emission runs linearly.
    painter.Paint(ball, kEmissionColor, palette.ballEmission);
    painter.Paint(ball2, palette.ball2Albedo);
    painter.Paint(ball2, kEmissionColor, palette.ball2Emission);
    painter.Paint(hole, palette.hole);
    painter.Paint(hole, kEmissionColor, palette.holeEmission);
    painter.Paint(holeFlag, palette.holeFlag);
    painter.Paint(holeStick, palette.holeStick);
    painter.Paint(star, palette.starAlbedo);
    painter.Paint(star, kEmissionColor, palette.starEmission);
    painter.Paint(obstacles, palette.obstacles);
    painter.Paint(aimArrowOutline, palette.aimArrowOutline);
    painter.Paint(aimArrowInside, palette.aimArrowInside);
    painter.Paint(environmentBlock1, palette.environmentBlock1);
    painter.Paint(environmentBlock2, palette.environmentBlock2);
    painter.Paint(levelNumberText, palette.levelNumberText);
    painter.Paint(horizonFade, palette.horizonFade);
    // Only this property of the water is painted; its main colour is left alone.
    painter.Paint(water, kDepthGradientDeep, palette.water);

    AmbientLight& ambient = AmbientLight::Current();
    // The manager's own lifetime bounds these three tweens, though the colours belong to the
    // ambient light, which therefore has to outlast them.
    painter.Paint(Life(), ambient.sky, palette.environmentLightingSky, Ease::Linear);
    painter.Paint(Life(), ambient.equator, palette.environmentLightingEquator, Ease::Linear);
    painter.Paint(Life(), ambient.ground, palette.environmentLightingGround, Ease::Linear);

    // The controller's camera comes first and the engine's main one stands in for it. With
    // neither, the background is left as it is.
    const Ref<Camera> camera = CameraController::MainCamera() ? CameraController::MainCamera() : Camera::Main();
    if (camera) painter.Paint(camera->Life(), camera->backgroundColor, palette.cameraBackground, Ease::OutQuad);

    // These change at once in either case.
    if (trail) trail->gradient = palette.trailRendererGradient;
    if (ballTrailParticleSystem) ballTrailParticleSystem->colorOverLifetime = palette.particleGradient;
    if (waterPloufFX) waterPloufFX->color = palette.waterPlouf;
}

Routine ColorPaletteManager::EndTransitionSoon() {
    // The same span as the tweens, but counted by a wait of its own, not by their ends.
    co_await Seconds(colorTransitionTime);
    // From here on SetPaletteColorsOverTime accepts a new blend.
    _inTransition = false;
    Log::Info("Transition done");
}

}  // namespace Game
