#include <algorithm>

#include "shell/core/json/json.h"
#include "shell/core/json/json_scalars.h"
#include "shell/core/json/json_storage.h"

namespace Dravix::Shell {
namespace {

/// The letter that follows the backslash, or 0 for a character that is written as it is.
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

void AppendEscaped(std::string& builder, std::string_view text) {
    std::size_t written = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (const char letter = EscapeLetter(text[i])) {
            builder += text.substr(written, i - written);
            builder += '\\';
            builder += letter;
            written = i + 1;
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
        AppendJSONNumber(builder, *number);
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
