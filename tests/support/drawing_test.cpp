/*
 * Helps tests that look at pixels, with readable colours in failure messages, pictures saved to
 * disk and a colour matcher with a tolerance.
 */
#include "support/drawing_test.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace Engine {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Color.
void PrintTo(const Color& color, std::ostream* out) {
    *out << '(' << color.r << ", " << color.g << ", " << color.b << ", " << color.a << ')';
}

}  // namespace Engine

namespace Testing {

using Engine::Color;

void DrawingTest::Save(const Engine::Bitmap& picture, const std::filesystem::path& file) {
    const std::vector<std::uint8_t> bytes = picture.EncodePng();
    // Binary mode keeps Windows from altering newline bytes inside the PNG.
    std::ofstream out(file, std::ios::binary);
    std::copy(bytes.begin(), bytes.end(), std::ostreambuf_iterator(out));
}

testing::Matcher<Color> IsColor(Color expected, float tolerance) {
    const auto near = [&](const char* name, float Color::*channel) {
        return testing::Field(name, channel, testing::FloatNear(expected.*channel, tolerance));
    };
    return testing::AllOf(near("r", &Color::r), near("g", &Color::g), near("b", &Color::b), near("a", &Color::a));
}

}  // namespace Testing
