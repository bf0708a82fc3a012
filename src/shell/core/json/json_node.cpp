#include <cmath>
#include <limits>

#include "engine/core/utf8.h"
#include "shell/core/json/json.h"
#include "shell/core/json/json_scalars.h"
#include "shell/core/json/json_storage.h"
#include "shell/core/text/ascii.h"

namespace Dravix::Shell {
namespace {

template <class Integer>
Integer Saturated(double number) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(number)) return 0;
    if (number <= static_cast<double>(Limits::min())) return Limits::min();
    if (number >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(number);
}

bool HasPosition(const JSONNode& container, int index) {
    return index >= 0 && index < container.Count();
}

}  // namespace

JSONNode::JSONNode(std::string text)
    : _content(Engine::IsValidUtf8(text) ? std::move(text) : Engine::ValidUtf8(text)) {}

bool JSONNode::IsNullLike() const {
    return std::holds_alternative<std::monostate>(_content) || std::holds_alternative<JSONNull>(_content) ||
           Placeholder();
}

JSONSlot JSONNode::operator[](std::string_view key) const {
    std::string validKey = Engine::ValidUtf8(key);
    JSONNode child;
    if (const JSONMembers* members = Members(); members && members->map.contains(validKey)) {
        child = members->map.at(validKey);
    } else if (members || Placeholder()) {
        child = MakePlaceholder(validKey);
    } else if (Elements()) {
        child = MakePlaceholder(std::nullopt);
    }
    return {std::move(child), *this, std::move(validKey)};
}

JSONSlot JSONNode::operator[](int index) const {
    JSONNode child;
    if (HasPosition(*this, index)) {
        child = Elements() ? Elements()->list[index] : Members()->map.begin()[index].second;
    } else if (Elements() || Placeholder()) {
        child = MakePlaceholder(std::nullopt);
    }
    return {std::move(child), *this, index};
}

void JSONSlot::operator=(JSONNode value) && {
    std::visit([&](const auto& place) { _parent.Set(place, std::move(value)); }, _place);
}

void JSONNode::Set(std::string_view key, JSONNode value) const {
    if (JSONMembers* members = Members()) {
        std::string valid;
        if (!value.IsNullLike()) members->map[HeldKey(key, valid)] = std::move(value);
    } else {
        Add(key, std::move(value));
    }
}

void JSONNode::Set(int index, JSONNode value) const {
    if (!HasPosition(*this, index)) {
        Add(std::move(value));
    } else if (!value.IsNullLike()) {
        (Elements() ? Elements()->list[index] : Members()->map.begin()[index].second) = std::move(value);
    }
}

void JSONNode::Add(std::string_view key, JSONNode item) const {
    if (Placeholder()) {
        FillWith(JSONObject{{std::string(key), std::move(item)}});
    } else if (item.IsNullLike()) {
        return;
    } else if (JSONElements* elements = Elements()) {
        elements->list.push_back(std::move(item));
    } else if (JSONMembers* members = Members()) {
        const auto* text = std::get_if<std::string>(&item._content);
        std::string valid;
        if (!key.empty() && !(text && text->empty())) members->map[HeldKey(key, valid)] = std::move(item);
    }
}

void JSONNode::Add(JSONNode item) const {
    if (Placeholder()) {
        AsArray().Add(std::move(item));
    } else {
        Add("", std::move(item));
    }
}

JSONNode JSONNode::Accumulate(std::string_view key, JSONNode item) const {
    Add(key, std::move(item));
    return Record() ? JSONNode() : *this;
}

JSONNode JSONNode::Remove(std::string_view key) const {
    JSONMembers* members = Members();
    std::string valid;
    const std::string_view heldKey = HeldKey(key, valid);
    if (!members || !members->map.contains(heldKey)) return {};
    JSONNode child = members->map.at(heldKey);
    members->map.erase(heldKey);
    return child;
}

JSONNode JSONNode::Remove(int index) const {
    if (!HasPosition(*this, index)) return {};
    if (Members()) return Remove(std::string(Members()->map.begin()[index].first));
    std::vector<JSONNode>& list = Elements()->list;
    JSONNode child = std::move(list[index]);
    list.erase(list.begin() + index);
    return child;
}

int JSONNode::Count() const {
    if (Elements()) return static_cast<int>(Elements()->list.size());
    return Members() ? static_cast<int>(Members()->map.size()) : 0;
}

std::vector<JSONNode> JSONNode::Children() const {
    if (Elements()) return Elements()->list;
    std::vector<JSONNode> values;
    if (Members()) {
        for (const auto& [key, value] : Members()->map) values.push_back(value);
    }
    return values;
}

JSONNode JSONNode::MakePlaceholder(std::optional<std::string> key) const {
    JSONNode placeholder;
    placeholder._content = std::make_shared<JSONLazyCreator>(JSONLazyCreator{*this, std::move(key)});
    return placeholder;
}

void JSONNode::FillWith(JSONNode value) const {
    JSONLazyCreator* placeholder = Placeholder();
    if (!placeholder) return;
    const JSONNode parent = std::exchange(placeholder->parent, nullptr);
    if (placeholder->key) {
        parent.Add(*placeholder->key, std::move(value));
    } else {
        parent.Add(std::move(value));
    }
}

int JSONNode::ToInt() const {
    return Saturated<int>(ToDouble());
}

std::int64_t JSONNode::ToLong() const {
    return Saturated<std::int64_t>(ToDouble());
}

double JSONNode::ToDouble() const {
    if (const auto* number = std::get_if<double>(&_content)) return *number;
    const auto* text = std::get_if<std::string>(&_content);
    return text ? ParseJSONNumber(*text).value_or(0) : 0;
}

bool JSONNode::ToBool() const {
    if (const bool* flag = Shared<const bool>()) return *flag;
    if (const auto* text = std::get_if<std::string>(&_content)) {
        return ParseJSONBool(Trimmed(*text)).value_or(!text->empty());
    }
    return !IsNullLike() && !Record();
}

std::optional<std::string> JSONNode::ToText() const {
    return IsNullLike() ? std::nullopt : std::optional(Value());
}

int JSONNode::AsInt() const {
    return Saturated<int>(AsDouble());
}

float JSONNode::AsFloat() const {
    return static_cast<float>(AsDouble());
}

double JSONNode::AsDouble() const {
    FillWith(0);
    return ToDouble();
}

bool JSONNode::AsBool() const {
    FillWith(false);
    return ToBool();
}

JSONArray JSONNode::AsArray() const {
    JSONArray array = nullptr;
    if (Elements()) {
        array._content = _content;
    } else if (Placeholder()) {
        array = JSONArray();
        FillWith(array);
    }
    return array;
}

JSONObject JSONNode::AsObject() const {
    if (Record()) return Record()->ToJSON();
    JSONObject object = nullptr;
    if (Members()) {
        object._content = _content;
    } else if (Placeholder()) {
        object = JSONObject();
        FillWith(object);
    }
    return object;
}

std::string JSONNode::AsString() const {
    return Record() ? "" : Value();
}

std::string JSONNode::Value() const {
    if (const auto* text = std::get_if<std::string>(&_content)) return *text;
    std::string text;
    // The writer puts a number that is not finite between quotes; its value has none.
    if (const auto* number = std::get_if<double>(&_content)) {
        AppendJSONNumber(text, *number);
    } else if (!IsNullLike()) {
        WriteToStringBuilder(text, 0, 0, JSON_TEXTMODE::Compact);
    }
    return text;
}

std::string JSONNode::ToString() const {
    if (Record()) return Record()->ToString();
    std::string text;
    WriteToStringBuilder(text, 0, 0, JSON_TEXTMODE::Compact);
    return text;
}

bool JSONNode::operator==(const JSONNode& other) const {
    return IsNullLike() ? other.IsNullLike() : _content == other._content;
}

}  // namespace Dravix::Shell
