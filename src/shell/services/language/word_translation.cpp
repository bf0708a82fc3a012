#include "shell/services/language/word_translation.h"

#include <stdexcept>

namespace Dravix::Shell {

std::optional<std::string> WordTranslation::TryGetTranslation(const std::string& language) const {
    if (const std::string* text = translations.Find(language)) return *text;
    if (const std::string* english = translations.Find("en")) return *english;
    return std::nullopt;
}

void WordTranslation::Init(const JSONObject& json) {
    for (const auto& [language, text] : json) translations[language] = text.Value();
}

JSONObject WordTranslation::ToJSON() const {
    throw std::logic_error("The method or operation is not implemented.");
}

std::string WordTranslation::ToString() const {
    std::string pairs;
    for (const auto& [language, text] : translations) pairs += "{" + language + ", " + text + "} ";
    return pairs;
}

}  // namespace Dravix::Shell
