#pragma once

#include <ostream>

#include "engine/render/graphics.h"
#include "platform/desktop/gl_window.h"
#include "support/engine_test.h"

namespace Engine {
void PrintTo(const Color& color, std::ostream* out);
}

namespace Testing {

/// A run that can draw, off screen: take a `Graphics::Screenshot()` and look at its pixels.
class DrawingTest : public EngineTest {
protected:
    /// Writes a picture as a PNG file, for a person to look at.
    static void Save(const Engine::Bitmap& picture, const std::filesystem::path& file);

    Platform::GlWindow window{Platform::GlWindow::Mode::Offscreen, Engine::RunSettings{}.screenSize};
};

/// Matches a colour whose four channels are each within `tolerance` of those of `expected`.
testing::Matcher<Engine::Color> IsColor(Engine::Color expected, float tolerance = 0.02f);

}  // namespace Testing
