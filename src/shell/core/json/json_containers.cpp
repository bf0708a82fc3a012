#include "shell/core/json/json_containers.h"

#include <algorithm>

#include "shell/core/json/json_storage.h"

namespace Dravix::Shell {

JSONArray::JSONArray() {
    _content = std::make_shared<JSONElements>();
}

bool JSONArray::Contains(const JSONNode& node) const {
    return Elements() && std::ranges::any_of(Elements()->list, [&](const JSONNode& child) { return child == node; });
}

void JSONArray::SetInline(bool isInline) const {
    if (Elements()) Elements()->isInline = isInline;
}

JSONNode JSONArray::EntryAt(int position) const {
    return Elements()->list[position];
}

JSONObject::JSONObject() {
    _content = std::make_shared<JSONMembers>();
}

JSONObject::JSONObject(std::initializer_list<Member> members) : JSONObject() {
    for (const auto& [key, value] : members) Add(key, value);
}

bool JSONObject::Has(std::string_view key) const {
    std::string valid;
    return Members() && Members()->map.contains(HeldKey(key, valid));
}

std::vector<std::string> JSONObject::Keys() const {
    std::vector<std::string> keys;
    for (auto [key, value] : *this) keys.push_back(std::move(key));
    return keys;
}

void JSONObject::SetInline(bool isInline) const {
    if (Members()) Members()->isInline = isInline;
}

JSONObject::Member JSONObject::EntryAt(int position) const {
    return Members()->map.begin()[position];
}

}  // namespace Dravix::Shell
