#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "game/visuals/custom_palette_settings.h"

namespace Engine {
class Image;
class Material;
class ParticleSystem;
class SpriteRenderer;
class TrailRenderer;
}  // namespace Engine

namespace Game {

/// Colours the scene from a palette, and blends to the next one after each batch of levels and each reward level.
class ColorPaletteManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ColorPaletteManager>& type);

    /// It only grows: the palettes come round again.
    static int CurrentPaletteIndex();
    static void SetCurrentPaletteIndex(int index);

    float colorTransitionTime = 0.35f;  ///< Seconds.
    std::vector<std::shared_ptr<ColorPalette>> colorPalettes;

    // For designers. The game does not read them.
    int colorPaletteId = -1;
    std::shared_ptr<ColorPalette> defaultPalette;
    CustomPaletteSettings custom;

    // What is coloured. The materials are shared, so levels that are made later have the colours too.
    std::shared_ptr<Engine::Material> water;
    std::shared_ptr<Engine::Material> waterPloufFX;
    std::shared_ptr<Engine::Material> ball;
    std::shared_ptr<Engine::Material> ball2;
    std::shared_ptr<Engine::Material> hole;
    std::shared_ptr<Engine::Material> holeFlag;
    std::shared_ptr<Engine::Material> holeStick;
    std::shared_ptr<Engine::Material> star;
    std::shared_ptr<Engine::Material> obstacles;
    std::shared_ptr<Engine::Material> environmentBlock1;
    std::shared_ptr<Engine::Material> environmentBlock2;
    std::shared_ptr<Engine::Material> levelNumberText;
    Engine::Ref<Engine::SpriteRenderer> horizonFade;
    Engine::Ref<Engine::Image> aimArrowOutline;
    Engine::Ref<Engine::Image> aimArrowInside;
    Engine::Ref<Engine::TrailRenderer> trail;
    Engine::Ref<Engine::ParticleSystem> ballTrailParticleSystem;

    bool InTransition() const { return _inTransition; }

    void SetNextPalette();
    void SetPaletteImmediate(const ColorPalette& palette) { Apply(palette, 0); }
    /// Refused, with an error, while another blend runs.
    void SetPaletteColorsOverTime(const ColorPalette& palette);

    std::shared_ptr<ColorPalette> CreateCustomPalette() const { return custom.CreateCustomPalette(); }

private:
    void OnWake() override;
    void OnEnable() override;

    const ColorPalette& CurrentPalette() const;
    void Apply(const ColorPalette& palette, float seconds);
    Engine::Routine EndTransitionSoon();

    bool _inTransition = false;
};

}  // namespace Game
