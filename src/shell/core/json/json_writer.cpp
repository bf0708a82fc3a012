#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "engine/core/utf8.h"
#include "shell/core/json/json.h"
#include "shell/core/json/json_scalars.h"
#include "shell/core/json/json_storage.h"

namespace Dravix::Shell {
namespace {

/// The letter that follows the backslash, or 0 for a character that has no such short form.
char EscapeLetter(char c) {
    switch (c) {
        case '\\':
        case '"': return c;
        case '\n': return 'n';
        case '\r': return 'r';
        case '\t': return 't';
        case '\b': return 'b';
        case '\f': return 'f';
        default: return 0;
    }
}

/// What stands for the character at `next` in a JSON string, or nothing when it is written as it is; `next` moves past
/// it. Any reader takes the result: control characters are escaped, and what is no UTF-8 becomes U+FFFD.
std::optional<std::string> Replacement(std::string_view text, std::size_t& next) {
    const auto c = static_cast<unsigned char>(text[next]);
    if (c >= 0x80) {
        // A U+FFFD that stood in the text is replaced by itself.
        const bool replaced = Engine::DecodeUtf8Character(text, next) == Engine::kReplacementCharacter;
        return replaced ? std::optional<std::string>("\xEF\xBF\xBD") : std::nullopt;
    }
    ++next;
    if (const char letter = EscapeLetter(static_cast<char>(c))) return std::string{'\\', letter};
    if (c < 0x20) return fmt::format("\\u{:04x}", c);
    return std::nullopt;
}

void AppendEscaped(std::string& builder, std::string_view text) {
    std::size_t written = 0;
    for (std::size_t next = 0; next < text.size();) {
        const std::size_t at = next;
        if (const std::optional<std::string> replacement = Replacement(text, next)) {
            builder.append(text.substr(written, at - written)).append(*replacement);
            written = next;
        }
    }
    builder += text.substr(written);
}

void AppendQuoted(std::string& builder, std::string_view text) {
    builder += '"';
    AppendEscaped(builder, text);
    builder += '"';
}

}  // namespace

std::string JSONNode::Escape(std::string_view text) {
    std::string escaped;
    AppendEscaped(escaped, text);
    return escaped;
}

void JSONNode::WriteToStringBuilder(std::string& builder, int indent, int indentStep, JSON_TEXTMODE mode) const {
    const auto startLine = [&](int blanks) {
        if (mode == JSON_TEXTMODE::Indent) builder.append("\n").append(std::max(blanks, 0), ' ');
    };
    const auto writeContainer = [&](char open, const auto& entries, char close, const auto& writeEntry) {
        builder += open;
        bool first = true;
        for (const auto& entry : entries) {
            if (!std::exchange(first, false)) builder += ',';
            startLine(indent + indentStep);
            writeEntry(entry);
        }
        startLine(indent);
        builder += close;
    };
    const auto writeChild = [&](const JSONNode& child) {
        child.WriteToStringBuilder(builder, indent + indentStep, indentStep, mode);
    };

    if (const auto* text = std::get_if<std::string>(&_content)) {
        AppendQuoted(builder, *text);
    } else if (const auto* number = std::get_if<double>(&_content)) {
        // A strict reader knows no NaN or Infinity. As texts it takes them, and they still read back as numbers.
        if (std::isfinite(*number)) {
            AppendJSONNumber(builder, *number);
        } else {
            AppendQuoted(builder, Value());
        }
    } else if (const bool* flag = Shared<const bool>()) {
        builder += *flag ? "true" : "false";
    } else if (const JSONElements* elements = Elements()) {
        if (elements->isInline) mode = JSON_TEXTMODE::Compact;
        writeContainer('[', elements->list, ']', writeChild);
    } else if (const JSONMembers* members = Members()) {
        if (members->isInline) mode = JSON_TEXTMODE::Compact;
        writeContainer('{', members->map, '}', [&](const JSONObject::Member& member) {
            AppendQuoted(builder, member.first);
            builder += mode == JSON_TEXTMODE::Compact ? std::string_view(":") : " : ";
            writeChild(member.second);
        });
    } else if (const JSONBasedClass* record = Record()) {
        record->ToJSON().WriteToStringBuilder(builder, indent, indentStep, mode);
    } else {
        builder += "null";
    }
}

}  // namespace Dravix::Shell
