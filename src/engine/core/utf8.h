#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

constexpr char32_t kReplacementCharacter = 0xFFFD;

/// What is not well formed becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

/// The character that starts at `next`, which then points past it. What is not well formed is U+FFFD, and takes the
/// bytes up to the next one that could start a character.
char32_t DecodeUtf8Character(std::string_view text, std::size_t& next);

void AppendUtf8(std::string& text, char32_t character);

/// The text with each part that is not well formed replaced by U+FFFD, as any JSON text that carries it would have it.
std::string ValidUtf8(std::string_view text);

/// Whether `ValidUtf8` would leave the text as it is.
bool IsValidUtf8(std::string_view text);

/// The longest start of `text` that has at most `bytes` bytes and cuts no character in two.
std::string_view Utf8Prefix(std::string_view text, std::size_t bytes);

}  // namespace Engine
