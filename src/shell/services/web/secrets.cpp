/*
 * Masks by rebuilding the parsed document member by member. Texts without either word skip the
 * parsing, and a text that has one but cannot be parsed is replaced as a whole.
 */
#include "shell/services/web/secrets.h"

#include "shell/core/json/json.h"
#include "shell/core/text/ascii.h"

namespace Dravix::Shell {
namespace {

constexpr const char* kMask = "***";

bool MentionsASecret(const std::string& text) {
    const std::string lower = ToLower(text);
    return lower.find("password") != std::string::npos || lower.find("token") != std::string::npos;
}

JSONNode Masked(const JSONNode& node) {
    if (node.IsObject()) {
        JSONObject masked;
        // The whole value goes, even an object: {"authToken":{"x":1}} becomes {"authToken":"***"}.
        for (const auto& [key, value] : node.AsObject()) masked[key] = MentionsASecret(key) ? kMask : Masked(value);
        return masked;
    }
    if (node.IsArray()) {
        JSONArray masked;
        for (const JSONNode& element : node.AsArray()) masked.Add(Masked(element));
        return masked;
    }
    // User data holds whole documents as texts.
    const std::string text = node.Value();
    // Such a text is not parsed again: one that mentions a secret is masked entirely.
    return (text.starts_with('{') || text.starts_with('[')) && MentionsASecret(text) ? kMask : node;
}

}  // namespace

std::string MaskSecrets(std::string json) {
    if (!MentionsASecret(json)) return json;
    try {
        const JSONNode document = JSON::Parse(json);
        return document == nullptr ? kMask : Masked(document).Value();
    } catch (const JSONParseError&) {
        return kMask;
    }
}

}  // namespace Dravix::Shell
