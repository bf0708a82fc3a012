#include <charconv>

#include "engine/core/utf8.h"
#include "shell/core/json/json.h"
#include "shell/core/json/json_scalars.h"
#include "shell/core/text/ascii.h"

namespace Dravix::Shell {
namespace {

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xd800 && unit < 0xdc00;
}

bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xdc00 && unit < 0xe000;
}

/// The four hexadecimal digits at the start of the text.
char32_t CodeUnit(std::string_view text) {
    const std::string_view digits = text.substr(0, 4);
    std::uint16_t unit = 0;
    // A text with fewer than four characters stops the scan early and throws too, so a caller may
    // drop four characters once this returns.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16).ptr - digits.data() != 4) {
        throw JSONParseError("JSON Parse: \\u needs four hexadecimal digits");
    }
    return unit;
}

/// Reads a text in one pass. It knows no grammar: punctuation acts where it stands, and all else gathers in a token.
class Parser {
public:
    explicit Parser(std::string_view text) : _rest(text) {}

    JSONNode Run() {
        while (!_rest.empty()) {
            switch (const char c = Take()) {
                case '{': Open(JSONObject()); break;
                case '[': Open(JSONArray()); break;
                case '}':
                case ']': Close(); break;
                case ':': FinishName(); break;
                case ',': FinishElement(); break;
                case '"': ReadQuoted(); break;
                // Outside quotes, a backslash and the character after it are skipped. So {\"a\":1}
                // reads like {a:1}.
                case '\\':
                    if (!_rest.empty()) Take();
                    break;
                case '\r':
                case '\n':
                case ' ':
                case '\t': break;
                default: _token += c;
            }
        }
        return Current();
    }

private:
    char Take() {
        const char c = _rest.front();
        _rest.remove_prefix(1);
        return c;
    }

    char TakeQuoted() {
        if (_rest.empty()) throw JSONParseError("JSON Parse: Quotation marks seems to be messed up.");
        return Take();
    }

    const JSONNode& Current() const { return _open.empty() ? _lastClosed : _open.back(); }

    void Open(JSONNode container) {
        // With 512 containers open, the next one throws.
        if (_open.size() == JSONNode::kMaxDepth) throw JSONParseError("JSON Parse: Nested too deeply");
        if (!_open.empty()) _open.back().Add(_name, container);
        _open.push_back(std::move(container));
        _name.clear();
        _token.clear();
    }

    void Close() {
        if (_open.empty()) throw JSONParseError("JSON Parse: Too many closing brackets");
        // Stores a last value that no comma follows, such as the 2 in [1,2]. It must run before
        // the pop, while Current() is still this container.
        FinishElement();
        _lastClosed = std::move(_open.back());
        _open.pop_back();
    }

    void FinishName() {
        _name.swap(_token);
        _token.clear();
        // The quotes belonged to the name. If the flag stayed set, the 5 in {"a":5} would become a
        // text.
        _wasQuoted = false;
    }

    void FinishElement() {
        // The flag makes an empty quotation count as an element, while the gap in [1,,2] adds
        // nothing.
        if (_wasQuoted || !_token.empty()) Current().Add(_name, TokenValue());
        _name.clear();
        _token.clear();
        _wasQuoted = false;
    }

    JSONNode TokenValue() const {
        // Quotes settle the kind: "true" and "12" in quotes stay texts, and only bare tokens are
        // tried as bool, null and number.
        if (_wasQuoted) return _token;
        if (const auto flag = ParseJSONBool(_token)) return *flag;
        // Gives none, which Add drops, so [1,null,2] ends up with two elements.
        if (EqualsIgnoringCase(_token, "null")) return {};
        if (const auto number = ParseJSONNumber(_token)) return *number;
        return _token;
    }

    void ReadQuoted() {
        _wasQuoted = true;
        for (char c = TakeQuoted(); c != '"'; c = TakeQuoted()) {
            if (c == '\\') {
                ReadEscape();
            } else if (c != '\r' && c != '\n') {
                _token += c;
            }
        }
    }

    void ReadEscape() {
        switch (const char c = TakeQuoted()) {
            case 't': _token += '\t'; break;
            case 'r': _token += '\r'; break;
            case 'b': _token += '\b'; break;
            case 'f': _token += '\f'; break;
            case 'n': _token += '\n'; break;
            case 'u': Engine::AppendUtf8(_token, ReadCodePoint()); break;
            default: _token += c;
        }
    }

    /// Half a surrogate pair has no UTF-8 form, and becomes the replacement character.
    char32_t ReadCodePoint() {
        const char32_t unit = CodeUnit(_rest);
        _rest.remove_prefix(4);
        if (IsHighSurrogate(unit) && _rest.starts_with("\\u")) {
            // A unit that is no low surrogate stays in the rest and is read as an escape of its
            // own.
            if (const char32_t low = CodeUnit(_rest.substr(2)); IsLowSurrogate(low)) {
                _rest.remove_prefix(6);
                return 0x10000 + ((unit - 0xd800) << 10) + (low - 0xdc00);
            }
        }
        return IsHighSurrogate(unit) || IsLowSurrogate(unit) ? Engine::kReplacementCharacter : unit;
    }

    std::string_view _rest;
    std::vector<JSONNode> _open;  ///< The outermost container first.
    JSONNode _lastClosed;
    std::string _name;
    std::string _token;
    bool _wasQuoted = false;
};

}  // namespace

JSONNode JSONNode::Parse(std::string_view text) {
    // The length check keeps a lone quotation mark from counting as both ends.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    return Parser(text).Run();
}

}  // namespace Dravix::Shell
