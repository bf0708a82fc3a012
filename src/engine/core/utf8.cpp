/*
 * Converts between UTF-8 and code points, and repairs or cuts UTF-8 text. `DecodeUtf8Character`
 * holds the rules for what is well formed, and decoding, checking and repairing all step through
 * the text with it. It reads a byte before any check, so `next` must lie inside the text.
 */
#include "engine/core/utf8.h"

#include <bit>

namespace Engine {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t next = 0; next < text.size();) characters += DecodeUtf8Character(text, next);
    return characters;
}

char32_t DecodeUtf8Character(std::string_view text, std::size_t& next) {
    // Longer forms than needed are refused: C0 80 has length 2 but decodes to 0, which is below
    // 0x80.
    constexpr char32_t kLeastByLength[] = {0, 0, 0x80, 0x800, 0x10000};

    const auto lead = static_cast<unsigned char>(text[next++]);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A single leading one marks a continuation byte, which cannot start a character.
    if (length == 1 || length > 4) return kReplacementCharacter;
    char32_t character = lead & (0x7F >> length);
    int read = 1;
    // A byte that does not continue the character stays unread, so the next call starts with it.
    for (; read < length && next < text.size() && (text[next] & 0xC0) == 0x80; ++read) {
        character = character << 6 | (text[next++] & 0x3F);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    const bool valid = read == length && character >= kLeastByLength[length] && character <= 0x10FFFF;
    return valid && !isSurrogate ? character : kReplacementCharacter;
}

void AppendUtf8(std::string& text, char32_t character) {
    constexpr unsigned char kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    // For U+20AC two comparisons hold, so two bytes follow the lead: E2 82 AC.
    int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    text += static_cast<char>(kLeadBits[following] | character >> (6 * following));
    while (following-- > 0) text += static_cast<char>(0x80 | (character >> (6 * following) & 0x3F));
}

std::string ValidUtf8(std::string_view text) {
    if (IsValidUtf8(text)) return std::string(text);  // Most is, and is copied faster than it is rebuilt.
    std::string valid;
    valid.reserve(text.size());
    for (std::size_t next = 0; next < text.size();) AppendUtf8(valid, DecodeUtf8Character(text, next));
    return valid;
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t next = 0; next < text.size();) {
        if (static_cast<unsigned char>(text[next]) < 0x80) {
            ++next;
            continue;
        }
        const std::size_t at = next;
        // U+FFFD may also be written out in the text. Only when the bytes read are not its own
        // encoding was something malformed.
        if (DecodeUtf8Character(text, next) == kReplacementCharacter && text.substr(at, next - at) != "\xEF\xBF\xBD") {
            return false;
        }
    }
    return true;
}

std::string_view Utf8Prefix(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    // A character has at most three bytes after its first, and those cannot begin one.
    std::size_t end = bytes;
    // `text[end]` is the first byte left out. If it continues a character, the cut moves back to
    // that character's start: C3 A9 cut to one byte gives an empty text.
    for (int back = 0; back < 3 && end > 0 && (text[end] & 0xC0) == 0x80; ++back) --end;
    return text.substr(0, end);
}

}  // namespace Engine
