#pragma once

#include <functional>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/render/renderer.h"
#include "engine/ui/painter.h"

namespace Engine {

class UiComponent;

enum class CanvasSpace { Screen, World };
inline EnumNames<CanvasSpace> NamesOf(CanvasSpace) {
    return {"Screen", "World"};
}

/// The root of a tree of UI objects, which it draws in hierarchy order. A screen canvas fills the screen, at least
/// 1080 x 1920 units large, and sets its object so that the world below it is pixels. A world canvas stands in the
/// scene, faces -z, and takes no input.
class Canvas final : public Renderer {
public:
    /// What a walk is after: it leaves out the branches that cannot have any.
    enum class Seek { Visible, Touchable };
    using Visitor = std::function<void(UiComponent&, const UiState&)>;

    static void Describe(TypeBuilder<Canvas>& type);

    /// The pixels to one unit of a screen canvas.
    static float ScreenScale();

    /// The enabled ones, from the bottom to the top.
    static std::vector<Canvas*> All();

    /// Fits the screen canvases to the screen's present size.
    static void FitAllToScreen();

    /// Visits its enabled UI components from the bottom to the top, but not those of a canvas within it.
    void Walk(Seek seek, const Visitor& visit) const;

    void OnDraw(DrawList& list, const View& view) override;
    void OnDrawOverlay(DrawList& list) override;

    CanvasSpace space = CanvasSpace::Screen;
    bool depthTest = true;  ///< In the world: whether what stands in front of it hides it.

private:
    void OnWake() override { FitToScreen(); }
    void OnEnable() override { FitToScreen(); }

    void FitToScreen();
    void Paint(DrawList& list);

    std::optional<UiMaterials> _materials;  ///< Made when it is first drawn.
};

}  // namespace Engine
