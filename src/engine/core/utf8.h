#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// What is not well formed becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace Engine
