/*
 * Encodes a form as the body of a POST, in one of two formats. Without a file, the fields become
 * percent-encoded pairs; with one, the file and then the fields become parts between boundary
 * lines. Both formats escape names through `EncodeWhere`, each with its own rule for which bytes
 * to replace.
 */
#include "engine/net/web_form.h"

#include <fmt/core.h>

#include "engine/crypto/base64.h"
#include "engine/crypto/keys.h"

namespace Engine {
namespace {

std::string EncodeWhere(std::string_view text, bool (*mustEncode)(unsigned char)) {
    std::string encoded;
    // Unsigned, so that bytes from 0x80 up are not negative: they would pass for control
    // characters in `ForHeader`. The two bytes of "é" become "%C3%A9" in `PercentEncode`.
    for (const unsigned char c : text) {
        if (mustEncode(c)) {
            encoded += fmt::format("%{:02X}", c);
        } else {
            encoded += static_cast<char>(c);
        }
    }
    return encoded;
}

/// Keeps a text from ending the quotes or the line of a part's header.
std::string ForHeader(std::string_view text) {
    // A backslash could escape the closing quote. Bytes above ASCII stay as they are.
    return EncodeWhere(text, [](unsigned char c) { return c < ' ' || c == '"' || c == '\\'; });
}

HttpBody UrlEncoded(const WebForm& form) {
    HttpBody body{"application/x-www-form-urlencoded", {}};
    for (const auto& [name, value] : form.fields) {
        // Every pair adds at least "=", so the body is empty only before the first one. The fields
        // a = "1 2" and b = "&" give "a=1%202&b=%26".
        body.bytes += fmt::format("{}{}={}", body.bytes.empty() ? "" : "&", PercentEncode(name), PercentEncode(value));
    }
    return body;
}

HttpBody Multipart(const WebForm& form, const WebForm::File& file) {
    // Nobody can guess it, so no content can hold it.
    const std::string boundary = ToBase64Url(SecureRandomBytes(24));
    // 24 bytes make exactly 32 base64 characters without padding, so the boundary needs no quotes
    // here.
    HttpBody body{"multipart/form-data; boundary=" + boundary, {}};
    // `moreHeader` follows the closing quote of the name directly and is inserted as it is, so the
    // caller must have escaped it. The content goes in unchanged.
    const auto addPart = [&](std::string_view name, std::string_view moreHeader, std::string_view content) {
        body.bytes += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"{}\r\n\r\n{}\r\n", boundary,
                                  ForHeader(name), moreHeader, content);
    };

    addPart(file.field,
            fmt::format("; filename=\"{}\"\r\nContent-Type: {}", ForHeader(file.name),
                        file.mimeType.empty() ? "application/octet-stream" : ForHeader(file.mimeType)),
            file.bytes);
    for (const auto& [name, value] : form.fields) addPart(name, "", value);
    body.bytes += "--" + boundary + "--\r\n";
    return body;
}

}  // namespace

std::string PercentEncode(std::string_view text) {
    return EncodeWhere(text, [](unsigned char c) {
        const bool isLetterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        return !isLetterOrDigit && c != '-' && c != '.' && c != '_' && c != '~';
    });
}

HttpBody WebForm::Encode() const {
    return file ? Multipart(*this, *file) : UrlEncoded(*this);
}

}  // namespace Engine
