#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

/// The names of an enum's members, for content files, stored texts and logs. Declare beside the enum:
///
///     inline EnumNames<GameMode> NamesOf(GameMode) { return {"Classic", "CatchTheStar", "Booster"}; }
///
/// Members count up from 0 as they do in the enum. One that does not is written `{"Days", Unit::Days}`.
template <class Enum>
struct EnumNames {
    struct Member {
        Member(const char* text) : name(text) {}
        Member(const char* text, Enum member) : name(text), value(member) {}

        std::string_view name;
        std::optional<Enum> value;
    };

    EnumNames(std::initializer_list<Member> list) : members(list) {
        std::int64_t next = 0;
        for (Member& member : members) {
            member.value = member.value.value_or(static_cast<Enum>(next));
            next = static_cast<std::int64_t>(*member.value) + 1;
        }
    }

    std::vector<Member> members;
};

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) { NamesOf(value); };

/// The member's name, or its number when it has none.
template <NamedEnum Enum>
std::string NameOf(Enum value) {
    for (const auto names = NamesOf(value); const auto& member : names.members) {
        if (member.value == value) return std::string(member.name);
    }
    return std::to_string(static_cast<std::int64_t>(value));
}

template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    for (const auto names = NamesOf(Enum{}); const auto& member : names.members) {
        if (member.name == name) return member.value;
    }
    return std::nullopt;
}

}  // namespace Engine
