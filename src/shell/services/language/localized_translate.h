#pragma once

#include <map>
#include <string>

#include "engine/core/promise.h"
#include "shell/services/language/word_translation.h"

namespace Dravix::Shell {

/// The run's translation table. Until `Init` makes it there is none, and texts stay as they were authored.
class LocalizedTranslate {
public:
    /// Makes the table from the entry `path` of the `ShellStaticData`; a failure is logged and leaves it as far as it
    /// got. The backend is asked only by `LoadBack`. Null when both arguments are empty. Once there is a table, the
    /// arguments are ignored.
    static LocalizedTranslate* Init(const std::string& route, const std::string& path);
    static bool IsInitialized();

    /// The key itself when it has no text. The language is by default the device's. Throws when there is no table.
    static std::string GetLocalized(const std::string& key, const std::string& language = {});

    /// Replaces the table with what the backend answers. False, with no request, for an empty route.
    Engine::Promise<bool> LoadBack(std::string route);
    void LoadLocalFile(const std::string& path);

    /// Adds words and groups of words. A word of a group is named "group_word", after its nearest group only.
    /// Throws at a name that the table has already.
    void FillDictionary(const JSONObject& js, const std::string& upperKey = {});

private:
    std::map<std::string, WordTranslation> _translates;
};

}  // namespace Dravix::Shell
