// Any text must parse or be refused with a JSONParseError, and what is written must read back as the same document.
// The tree holds only UTF-8: what is not becomes U+FFFD as it enters, in texts and keys alike.

#include <cstdio>
#include <cstdlib>

#include "engine/core/utf8.h"
#include "shell/core/json/json.h"

namespace {

using namespace Dravix::Shell;

void Require(bool condition, const char* failure) {
    if (condition) return;
    std::fprintf(stderr, "%s\n", failure);
    std::abort();
}

/// Visits every node, and finds every member again by its key.
void Walk(const JSONNode& node) {
    Require((node.ToInt() < 0) == (node.ToLong() < 0), "An integer conversion overflowed.");
    Require(!node.IsString() || Engine::IsValidUtf8(node.Value()), "A text holds what is no UTF-8.");
    for (const auto& [key, value] : node.AsObject()) {
        Require(!key.empty() && value != "" && node.AsObject().Has(key), "An object holds what it should not.");
        Require(Engine::IsValidUtf8(key), "A key holds what is no UTF-8.");
    }
    for (const JSONNode& child : node.Children()) Walk(child);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const std::string_view text(data, size);
    Require(JSON::Parse(JSONArray::Of({text}).ToString())[0] == Engine::ValidUtf8(text),
            "A string did not survive being written.");

    JSONNode document;
    try {
        document = JSON::Parse(text);
    } catch (const JSONParseError&) {
        return 0;
    }
    Walk(document);

    const std::string compact = document.ToString();
    std::string indented;
    document.WriteToStringBuilder(indented, 0, 1, JSON_TEXTMODE::Indent);
    Require(JSON::Parse(compact).ToString() == compact, "The compact text reads back as another document.");
    Require(JSON::Parse(indented).ToString() == compact, "The indented text reads back as another document.");
    return 0;
}
