#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// What is not well formed becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

/// The longest start of `text` that has at most `bytes` bytes and cuts no character in two.
std::string_view Utf8Prefix(std::string_view text, std::size_t bytes);

}  // namespace Engine
