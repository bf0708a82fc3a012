/*
 * Checks and converts the text of parsed values on demand. A value of the wrong kind ends in
 * `Fail`, which throws a `ContentError` with file, line and key; callers further out add the
 * object's name with `InObject`.
 */
#include "engine/content/content_node.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/core.h>

namespace Engine {
namespace {

// `from_chars` stops at the first character that does not fit, so the end is checked too: "12px"
// stops after 2 of 4 characters and fails.
template <class T>
bool ParseWhole(std::string_view text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

// The base is built before the members, so it formats `place` and `problem` before they are moved
// from.
ContentError::ContentError(std::string place, std::string problem, std::string_view object)
    : runtime_error(object.empty() ? fmt::format("{}: {}", place, problem)
                                   : fmt::format("{}: object '{}', {}", place, object, problem)),
      _place(std::move(place)),
      _problem(std::move(problem)),
      _namesObject(!object.empty()) {}

ContentError ContentError::InObject(std::string_view object) const {
    // The first name stays: an error in a child passes its parent's handler unchanged.
    return _namesObject ? *this : ContentError(_place, _problem, object);
}

const std::string& ContentNode::Text() const {
    if (!IsText()) Fail("expected a text (one that starts with # needs quotes)");
    return _text;
}

bool ContentNode::Bool() const {
    if (_text != "true" && _text != "false") Fail("expected true or false");
    return _text == "true";
}

double ContentNode::Number() const {
    double value = 0;
    // `from_chars` also reads "nan" and "inf". Comparing NaN gives false, so the negated test
    // rejects it; 1e39 fails too, being above the float limit of about 3.4e38.
    if (!ParseWhole(_text, value) || !(std::abs(value) <= std::numeric_limits<float>::max())) Fail("expected a number");
    return value;
}

std::int64_t ContentNode::Integer(std::int64_t min, std::int64_t max) const {
    std::int64_t value = 0;
    // A number too big for 64 bits fails here, before the range check.
    if (!ParseWhole(_text, value)) Fail("expected a whole number");
    if (value < min || value > max) Fail(fmt::format("expected a number from {} to {}", min, max));
    return value;
}

std::span<const ContentNode> ContentNode::Items() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    return _children;
}

std::span<const ContentNode> ContentNode::Entries() const {
    if (!IsMap() && !IsNull()) Fail("expected a map");
    return _children;
}

const ContentNode* ContentNode::Find(std::string_view key) const {
    // Goes through `Entries`, so a null finds nothing, while a text or a list throws.
    for (const ContentNode& entry : Entries()) {
        if (entry._key == key) return &entry;
    }
    return nullptr;
}

const ContentNode& ContentNode::Require(std::string_view key) const {
    const ContentNode* entry = Find(key);
    if (!entry) Fail(fmt::format("'{}' is missing", key));
    return *entry;
}

ContentNode ContentNode::KeyNode() const {
    ContentNode key;
    key._file = _file;
    key._line = _line;
    key._key = key._text = _key;
    key._kind = Kind::Text;
    return key;
}

void ContentNode::Fail(const std::string& problem) const {
    throw ContentError(fmt::format("{}:{}", _file ? *_file : "", _line),
                       _key.empty() ? problem : fmt::format("field '{}': {}", _key, problem));
}

}  // namespace Engine
