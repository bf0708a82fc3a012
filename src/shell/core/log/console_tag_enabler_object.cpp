/*
 * Keeps an on/off switch for each log source and one switch shared by all custom tags. An unset
 * list differs from an empty one: EnableTag and the two yes/no questions first fill an unset list
 * with defaults, while GetTag and GetTags leave it unset.
 */
#include "shell/core/log/console_tag_enabler_object.h"

#include "engine/reflect/type_builder.h"

namespace Dravix::Shell {

void ConsoleTagEnablerObject::TagEnabler::Describe(Engine::TypeBuilder<TagEnabler>& type) {
    type.Field("source", &TagEnabler::source).Field("enabled", &TagEnabler::enabled);
}

void ConsoleTagEnablerObject::Describe(Engine::TypeBuilder<ConsoleTagEnablerObject>& type) {
    type.Field("TagsEnabled", &ConsoleTagEnablerObject::TagsEnabled)
        .Field("CustomFlagKey", &ConsoleTagEnablerObject::CustomFlagKey)
        .Field("CustomTagsEnabled", &ConsoleTagEnablerObject::CustomTagsEnabled);
}

void ConsoleTagEnablerObject::EnableTag(LogSource tag, bool enabled) {
    CreateDictionaryIfUnset();
    SetTag(tag, enabled);
}

void ConsoleTagEnablerObject::SetTag(LogSource source, bool enabled) {
    if (!TagsEnabled) TagsEnabled.emplace();
    if (TagEnabler* entry = GetTag(source)) {
        entry->enabled = enabled;
    } else {
        // May move the entries, so a pointer from an earlier GetTag must not be used afterwards.
        TagsEnabled->push_back({source, enabled});
    }
}

void ConsoleTagEnablerObject::SetAllTags(bool enabled) {
    // The named copy keeps the members alive for the whole loop. The argument of NamesOf only
    // selects the overload by its type.
    for (const auto names = NamesOf(LogSource{}); const auto& source : names.members) EnableTag(*source.value, enabled);
}

ConsoleTagEnablerObject::TagEnabler* ConsoleTagEnablerObject::GetTag(LogSource source) {
    if (!TagsEnabled) return nullptr;
    for (TagEnabler& entry : *TagsEnabled) {
        if (entry.source == source) return &entry;
    }
    return nullptr;
}

std::map<LogSource, bool> ConsoleTagEnablerObject::GetTags() const {
    std::map<LogSource, bool> tags;
    if (!TagsEnabled) return tags;
    // emplace keeps the entry already there, so for a repeated source the first one counts, as in
    // GetTag.
    for (const TagEnabler& entry : *TagsEnabled) tags.emplace(entry.source, entry.enabled);
    return tags;
}

bool ConsoleTagEnablerObject::IsTagEnabled(LogSource tag) {
    CreateDictionaryIfUnset();
    const TagEnabler* entry = GetTag(tag);
    return entry && entry->enabled;
}

bool ConsoleTagEnablerObject::AreCustomTagsEnabled() {
    CreateDictionaryIfUnset();
    return CustomTagsEnabled;
}

void ConsoleTagEnablerObject::CreateDictionary() {
    // Must come before SetAllTags, whose EnableTag calls would find the list unset and come back
    // here without end. It also discards an existing list.
    TagsEnabled.emplace();
    CustomTagsEnabled = true;
    SetAllTags(false);
}

void ConsoleTagEnablerObject::CreateDictionaryIfUnset() {
    if (!TagsEnabled) CreateDictionary();
}

}  // namespace Dravix::Shell
