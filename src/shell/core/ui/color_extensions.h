#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/color.h"

namespace Dravix::Shell::ColorExtensions {

constexpr Engine::Color WithAlpha(Engine::Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

/// A hash of the text's UTF-16 units that is the same in every run.
std::int32_t GetHashCode(std::string_view text);

/// A colour whose hue follows from the text. It is never a dark blue, which is hard to read.
Engine::Color GetUniqueColor(std::string_view text, float saturation, float brightness);

}  // namespace Dravix::Shell::ColorExtensions
