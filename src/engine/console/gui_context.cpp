/*
 * Runs one Dear ImGui context on the engine's screen, input and renderer. Finger events and
 * keystrokes arrive between passes and are only stored; `BeginPass` turns them into ImGui's mouse
 * and key state, the caller then builds its widgets, and `EndPass` closes the frame. `Draw` may
 * follow later, since it reads the draw data that the last pass left in the context. Inside ImGui,
 * lengths are pixels divided by the canvas scale with y going down, while the engine's pixels have
 * y going up, so what leaves goes through `ToPixels`.
 */
#include "engine/console/gui_context.h"

#include <algorithm>
#include <cmath>

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/content/content_files.h"
#include "engine/core/app.h"
#include "engine/input/touch.h"
#include "engine/render/bitmap_texture.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"

namespace Engine::Console {
namespace {

constexpr float kFontSize = 50;
// In ImGui's units: at a canvas scale of 2 a finger must move more than 48 pixels to scroll.
constexpr float kDragThreshold = 24;
// The speed decays by exp(-3t), so about 5% of it is left after a second.
constexpr float kGlideFriction = 3;  // Per second.

/// In the order of `EditKey`.
constexpr ImGuiKey kKeys[] = {ImGuiKey_Backspace, ImGuiKey_Delete, ImGuiKey_LeftArrow, ImGuiKey_RightArrow,
                              ImGuiKey_Home,      ImGuiKey_End,    ImGuiKey_Enter};

void SetStyle(ImGuiStyle& style) {
    style.WindowPadding = {24, 24};
    style.WindowBorderSize = 0;
    style.FramePadding = {28, 22};
    style.FrameRounding = 20;
    style.ItemSpacing = {12, 12};
    style.IndentSpacing = 28;
    style.ScrollbarSize = 20;
    // Lines are then built as plain geometry instead of being sampled from a line texture baked
    // into the font atlas.
    style.AntiAliasedLinesUseTex = false;

    const auto paint = [&style](std::initializer_list<ImGuiCol> parts, ImColor color) {
        for (const ImGuiCol part : parts) style.Colors[part] = color;
    };
    // The hovered colour equals the resting one here and for the frames below, so only a press
    // changes the look.
    paint({ImGuiCol_Button, ImGuiCol_ButtonHovered}, {45, 56, 80});
    paint({ImGuiCol_Header}, {38, 84, 122});
    paint({ImGuiCol_ButtonActive, ImGuiCol_FrameBgActive}, {58, 134, 214});
    paint({ImGuiCol_FrameBg, ImGuiCol_FrameBgHovered}, {62, 72, 96});
    paint({ImGuiCol_CheckMark}, {120, 226, 170});
    paint({ImGuiCol_ScrollbarBg}, {0, 0, 0, 0});
    paint({ImGuiCol_ScrollbarGrab}, {96, 110, 140});
}

/// Turned over with `ToPixels`, its top left corner becomes the bottom left.
Rect ScissorOf(const ImDrawCmd& command) {
    // The rectangle holds left, top, right, bottom. With a scale of 1 and a screen 1000 high, (0,
    // 100, 200, 300) becomes the corners (0, 700) and (200, 900).
    const ImVec4& clip = command.ClipRect;
    return {GuiContext::ToPixels({clip.x, clip.w}), GuiContext::ToPixels({clip.z, clip.y})};
}

}  // namespace

GuiContext::GuiContext() : _context(ImGui::CreateContext(), ImGui::DestroyContext), _material(Material::Transparent()) {
    // Creating a context does not make it current when another one already is, and the calls below
    // all act on the current one.
    ImGui::SetCurrentContext(_context.get());
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    // Lets one draw list hold more vertices than a 16-bit index can reach; in return `Draw` must
    // add each command's `VtxOffset`.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    // Maps each key to itself, so `FeedKeyboard` can index `KeysDown` with the `ImGuiKey`
    // directly.
    for (const ImGuiKey key : kKeys) io.KeyMap[key] = key;
    SetStyle(ImGui::GetStyle());
    LoadFont();
    _material->depthTest = DepthTest::Always;

    Touch::FingerDown().Add(this, &GuiContext::OnFingerDown);
    Touch::FingerUp().Add(this, &GuiContext::OnFingerUp);
    Keyboard::Typed().Add(Life(), [this](const Keystroke& stroke) { _keystrokes.push_back(stroke); });
}

// Defined here because the header only declares `BitmapTexture`, and the `unique_ptr` needs the
// whole type to delete it.
GuiContext::~GuiContext() = default;

void GuiContext::BeginPass(float seconds) {
    ImGui::SetCurrentContext(_context.get());
    ImGuiIO& io = ImGui::GetIO();
    const Vector2 size = Vector2(App::ScreenSize()) / Canvas::ScreenScale();
    io.DisplaySize = {size.x, size.y};
    io.DeltaTime = std::max(seconds, 1e-4f);  // ImGui refuses a frame of no length.
    // Needs `DisplaySize` from above to turn y over, and both feeds must come before `NewFrame`,
    // which reads the input.
    FeedFinger(seconds);
    FeedKeyboard();
    ImGui::NewFrame();
}

void GuiContext::EndPass() const {
    ImGui::Render();
}

void GuiContext::Draw(DrawList& list) const {
    ImGui::SetCurrentContext(_context.get());
    const ImDrawData* data = ImGui::GetDrawData();
    // There is no draw data before the first finished pass.
    if (!data) return;
    for (const ImDrawList* source : std::span(data->CmdLists, data->CmdListsCount)) {
        for (const ImDrawCmd& command : source->CmdBuffer) {
            const std::span used(source->IdxBuffer.Data + command.IdxOffset, command.ElemCount);
            // The minimum and maximum of an empty range are undefined, so such a command must not
            // go further.
            if (used.empty()) continue;
            // Only the stretch of vertices that this command uses is copied, and its indices are
            // shifted to match: indices 10 to 13 copy four vertices and become 0 to 3.
            const auto [first, last] = std::ranges::minmax(used);
            std::vector<DrawVertex> vertices;
            for (const ImDrawVert& vertex :
                 std::span(&source->VtxBuffer.Data[command.VtxOffset + first], last - first + 1)) {
                const ImVec4 color = ImColor(vertex.col);
                vertices.push_back({.position = {ToPixels({vertex.pos.x, vertex.pos.y}), 0},
                                    .uv = {vertex.uv.x, vertex.uv.y},
                                    .color = {color.x, color.y, color.z, color.w}});
            }
            std::vector<std::uint32_t> indices(used.begin(), used.end());
            for (std::uint32_t& index : indices) index -= first;
            list.AddTriangles(
                vertices, indices,
                {.material = _material.get(), .texture = _fontTexture.get(), .scissor = ScissorOf(command)});
        }
    }
}

Vector2 GuiContext::ToPixels(Vector2 guiPoint) {
    // On a screen 2000 pixels high with a scale of 2, the point (10, 30) becomes (20, 1940).
    const Vector2 scaled = guiPoint * Canvas::ScreenScale();
    return {scaled.x, static_cast<float>(App::ScreenSize().y) - scaled.y};
}

void GuiContext::LoadFont() {
    _fontFile = ContentFiles::Read("fonts/Quicksand-Bold.ttf");
    ImFontConfig config;
    // The atlas points into `_fontFile` and must not free it, which is why the bytes are kept in a
    // member.
    config.FontDataOwnedByAtlas = false;
    config.OversampleH = 1;
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    atlas.TexGlyphPadding = 4;  // It is drawn smaller than it is baked, and neighbours must not bleed in.
    atlas.AddFontFromMemoryTTF(_fontFile.data(), static_cast<int>(_fontFile.size()), kFontSize, &config);

    unsigned char* pixels = nullptr;
    Vector2Int size;
    // This call also builds the atlas. The pixels stay the atlas's own, one byte each, so they are
    // copied into the bitmap.
    atlas.GetTexDataAsAlpha8(&pixels, &size.x, &size.y);
    Bitmap bitmap(size, Bitmap::Format::Alpha);
    std::copy_n(pixels, bitmap.Bytes().size(), bitmap.Bytes().begin());
    _fontTexture = std::make_unique<BitmapTexture>(std::move(bitmap));
}

void GuiContext::OnFingerDown(const Finger& finger) {
    // Further fingers are ignored while the first one is held.
    if (_finger) return;
    _finger = &finger;
    _pointer = finger.position;
    _pressing = true;
    StopGliding();
}

void GuiContext::OnFingerUp(const Finger& finger) {
    // A cancelled finger must not click: clearing this now makes the next pass see the button go
    // up with the pointer nowhere. An ordinary lift is left to `FeedFinger`.
    if (&finger == _finger.Get() && finger.cancelled) _pressing = false;
}

void GuiContext::FeedFinger(float seconds) {
    const float scale = Canvas::ScreenScale();
    if (_finger) {
        if (_pressing && std::abs(_finger->position.y - _finger->startPosition.y) > kDragThreshold * scale) {
            _pressing = false;
            // Lets go of the item under the finger, so that the drag does not end as a press on
            // it.
            ImGui::ClearActiveID();
        }
        // The engine's y goes up, so a finger moving down from 500 to 480 at a scale of 2 gives
        // +10. `_pointer` follows in every pass, so the content does not jump by the threshold
        // when scrolling begins.
        _scrollDelta = _pressing ? 0 : (_pointer.y - _finger->position.y) / scale;
        // Smoothed over passes, so one uneven pass does not decide the glide: from rest, 10 units
        // in 0.02 seconds give 150 a second, not 500. A pass of no length would divide by zero.
        if (seconds > 0) _scrollSpeed = std::lerp(_scrollSpeed, _scrollDelta / seconds, 0.3f);
        _pointer = _finger->position;
    } else {
        _scrollDelta = _scrollSpeed * seconds;
        _scrollSpeed *= std::exp(-kGlideFriction * seconds);
    }

    // A finger hovers over nothing: it has a place only while it presses, and in the pass that sees it lift.
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos =
        _pressing ? ImVec2(_pointer.x / scale, io.DisplaySize.y - _pointer.y / scale) : ImVec2(-FLT_MAX, -FLT_MAX);
    // Must stand between the position and the button: ImGui then sees the release at the finger's
    // last place, and counts it as a click there.
    if (!_finger) _pressing = false;
    io.MouseDown[ImGuiMouseButton_Left] = _pressing;
}

void GuiContext::FeedKeyboard() {
    ImGuiIO& io = ImGui::GetIO();
    // ImGui reads the keys' states, so a key must be up for a pass between two presses.
    bool wasDown = false;
    for (const ImGuiKey key : kKeys) wasDown |= std::exchange(io.KeysDown[key], false);
    // A pass that releases a key feeds nothing new, so two key presses take three passes: down,
    // up, down.
    if (wasDown || _keystrokes.empty()) return;

    if (const auto* text = std::get_if<std::string>(&_keystrokes.front())) {
        io.AddInputCharactersUTF8(text->c_str());
    } else {
        io.KeysDown[kKeys[static_cast<int>(std::get<EditKey>(_keystrokes.front()))]] = true;
    }
    _keystrokes.pop_front();
}

}  // namespace Engine::Console
