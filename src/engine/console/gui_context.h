#pragma once

#include <deque>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/input/keyboard.h"

struct ImGuiContext;

namespace Engine {
class BitmapTexture;
class DrawList;
class Finger;
class Material;
}  // namespace Engine

namespace Engine::Console {

/// Joins Dear ImGui to the engine: it hears one finger and the keyboard while it exists, and draws into a `DrawList`.
/// ImGui works in the units of a screen canvas, from the top left.
class GuiContext final : public Object {
public:
    GuiContext();
    ~GuiContext() override;

    /// ImGui may be called between these two.
    void BeginPass(float seconds);
    void EndPass() const;

    /// How far a dragging finger, or the glide after it, has moved the content down in this pass.
    float ScrollDelta() const { return _scrollDelta; }
    void StopGliding() { _scrollSpeed = 0; }

    /// Draws the last pass.
    void Draw(DrawList& list) const;

    static Vector2 ToPixels(Vector2 guiPoint);

private:
    void LoadFont();
    void OnFingerDown(const Finger& finger);
    void OnFingerUp(const Finger& finger);
    void FeedFinger(float seconds);
    void FeedKeyboard();

    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> _context;
    std::string _fontFile;
    std::unique_ptr<BitmapTexture> _fontTexture;
    std::shared_ptr<Material> _material;

    Ref<const Finger> _finger;
    Vector2 _pointer;        ///< Pixels: where the finger was in the last pass.
    bool _pressing = false;  ///< The finger is down, or has only just lifted, and has not begun to scroll.
    float _scrollDelta = 0;
    float _scrollSpeed = 0;
    std::deque<Keystroke> _keystrokes;
};

}  // namespace Engine::Console
