#pragma once

#include <string>

namespace Engine {

bool ShaderExists(const std::string& name);

/// The text of shaders/NAME.glsl after that of common.glsl, with each line `#include "FILE"` replaced by that file the
/// first time that it is named. Throws `std::runtime_error` when a file is missing.
std::string ShaderSource(const std::string& name);

}  // namespace Engine
