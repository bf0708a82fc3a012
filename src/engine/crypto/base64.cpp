/*
 * Converts bytes to Base64 and back through OpenSSL's block functions, with the URL form made from
 * the standard one.
 */
#include "engine/crypto/base64.h"

#include <algorithm>

#include <openssl/evp.h>

namespace Engine {

std::string ToBase64(ByteView bytes) {
    // Each started group of three bytes takes four characters, so 4 bytes give 8. OpenSSL also
    // writes a final zero, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    return text;
}

std::string ToBase64Url(ByteView bytes) {
    std::string text = ToBase64(bytes);
    std::erase(text, '=');
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    return text;
}

Bytes FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (digits.empty()) return {};

    // OpenSSL takes padding anywhere, and decodes it as zero bytes.
    const std::string_view padding = std::string_view(digits).substr(std::min(digits.find('='), digits.size()));
    Bytes bytes(digits.size() / 4 * 3);
    // From the first "=" on, the text may hold only "=" or "==", so "=A" is refused.
    if (digits.size() % 4 != 0 || !std::string_view("==").starts_with(padding) ||
        EVP_DecodeBlock(bytes.data(), BytesOf(digits).data(), static_cast<int>(digits.size())) != std::ssize(bytes)) {
        throw CryptoError("The input is not a valid Base64 text.");
    }
    // "TQ==" decodes to three bytes, and two are cut off.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

}  // namespace Engine
