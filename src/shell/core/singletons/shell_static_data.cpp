/*
 * Looks up build texts by key, as plain text or parsed JSON, with a fallback for absent keys.
 */
#include "shell/core/singletons/shell_static_data.h"

#include "engine/reflect/type_builder.h"

namespace Dravix::Shell {

void ShellStaticData::Describe(Engine::TypeBuilder<ShellStaticData>& type) {
    type.Field("data", &ShellStaticData::data);
}

std::string ShellStaticData::Get(const std::string& key, const std::string& defaultValue) const {
    // hasKey guards at, which throws for an absent key; a stored empty text is returned as it is.
    return hasKey(key) ? data.at(key) : defaultValue;
}

JSONNode ShellStaticData::GetJSON(const std::string& key, const JSONObject& defaultValue) const {
    return hasKey(key) ? JSON::Parse(data.at(key)) : JSONNode(defaultValue);
}

void ShellStaticData::Set(const std::string& key, std::string value) {
    if (!key.empty()) data[key] = std::move(value);
}

}  // namespace Dravix::Shell
