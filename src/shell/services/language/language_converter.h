#pragma once

#include <map>
#include <string>

#include "platform/system_language.h"

/// The device's language as a code. The local table has the languages that a translation file may hold, and the
/// backend table those that the backend speaks.
namespace Dravix::Shell::LanguageConverter {

using Table = std::map<Platform::SystemLanguage, std::string>;

const Table& GetDictionary(bool local);
Platform::SystemLanguage SystemLanguage();

/// "en" for a language that the table lacks.
std::string GetFromDictionnary(bool local);
std::string GetSystemLanguageFormated();
std::string GetSystemLanguageFormatedForBack();

}  // namespace Dravix::Shell::LanguageConverter
