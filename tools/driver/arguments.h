#pragma once

#include <charconv>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Holmira {

/// The number that the whole text spells. Nothing when it spells none, or one that does not fit.
template <class Number>
std::optional<Number> TryParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

template <class Number>
Number ParseNumber(std::string_view text) {
    if (const std::optional<Number> number = TryParseNumber<Number>(text)) return *number;
    throw std::invalid_argument("Expected a number, but got '" + std::string(text) + "'");
}

/// The words of a command line, to be taken one by one.
class Arguments {
public:
    Arguments(int count, char** words) : _words(words + 1, words + count) {}

    bool AnyLeft() const { return !_words.empty(); }

    std::string_view Take() {
        if (_words.empty()) throw std::invalid_argument("The last option lacks its value");
        const std::string_view word = _words.front();
        _words.pop_front();
        return word;
    }

private:
    std::deque<std::string_view> _words;
};

}  // namespace Holmira
