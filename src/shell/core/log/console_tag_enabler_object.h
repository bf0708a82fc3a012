#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "shell/core/log/log_source.h"

namespace Dravix::Shell {

/// Says whose plain lines the `ShellLog` prints: the resource "Console/ConsoleTagEnablerObject".
class ConsoleTagEnablerObject final : public Engine::Asset {
public:
    struct TagEnabler {
        static void Describe(Engine::TypeBuilder<TagEnabler>& type);

        LogSource source{};
        bool enabled = false;
    };

    static void Describe(Engine::TypeBuilder<ConsoleTagEnablerObject>& type);

    /// While it is unset, the first question makes the default list. Of two entries for a source, the first holds.
    std::optional<std::vector<TagEnabler>> TagsEnabled;
    std::string CustomFlagKey = "CUSTOM_FLAGS_ENABLED";
    bool CustomTagsEnabled = true;

    void EnableTag(LogSource tag, bool enabled);
    /// Unlike `EnableTag`, it starts from an empty list where there is none.
    void SetTag(LogSource source, bool enabled);
    void SetAllTags(bool enabled);

    /// The source's entry, or null.
    TagEnabler* GetTag(LogSource source);
    std::map<LogSource, bool> GetTags() const;
    bool IsTagEnabled(LogSource tag);
    bool AreCustomTagsEnabled();

    /// Makes the default list: custom tags on, every source off.
    void CreateDictionary();

private:
    void CreateDictionaryIfUnset();
};

}  // namespace Dravix::Shell
