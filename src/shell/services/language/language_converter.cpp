#include "shell/services/language/language_converter.h"

#include "engine/core/per_run.h"
#include "platform/device.h"

namespace Dravix::Shell::LanguageConverter {

const Table& GetDictionary(bool local) {
    using enum Platform::SystemLanguage;
    static const Table supportedLanguageByBack{{French, "fr"}, {English, "en"}};
    // "by", "iw" and "in" are not today's codes, but translation files use them.
    static const Table supportedLanguageLocal{
        {Afrikaans, "af"},  {Arabic, "ar"},        {Basque, "eu"},   {Belarusian, "by"}, {Bulgarian, "bg"},
        {Catalan, "ca"},    {Chinese, "zh"},       {Czech, "cs"},    {Danish, "da"},     {Dutch, "nl"},
        {English, "en"},    {Estonian, "et"},      {Faroese, "fo"},  {Finnish, "fi"},    {French, "fr"},
        {German, "de"},     {Greek, "el"},         {Hebrew, "iw"},   {Hungarian, "hu"},  {Icelandic, "is"},
        {Indonesian, "in"}, {Italian, "it"},       {Japanese, "ja"}, {Korean, "ko"},     {Latvian, "lv"},
        {Lithuanian, "lt"}, {Norwegian, "no"},     {Polish, "pl"},   {Portuguese, "pt"}, {Romanian, "ro"},
        {Russian, "ru"},    {SerboCroatian, "sh"}, {Slovak, "sk"},   {Slovenian, "sl"},  {Spanish, "es"},
        {Swedish, "sv"},    {Thai, "th"},          {Turkish, "tr"},  {Ukrainian, "uk"},  {Vietnamese, "vi"}};
    return local ? supportedLanguageLocal : supportedLanguageByBack;
}

Platform::SystemLanguage SystemLanguage() {
    return Engine::Service<Platform::Device>().Language();
}

std::string GetFromDictionnary(bool local) {
    const Table& table = GetDictionary(local);
    const auto found = table.find(SystemLanguage());
    return found != table.end() ? found->second : table.at(Platform::SystemLanguage::English);
}

std::string GetSystemLanguageFormated() {
    return GetFromDictionnary(true);
}

std::string GetSystemLanguageFormatedForBack() {
    return GetFromDictionnary(false);
}

}  // namespace Dravix::Shell::LanguageConverter
