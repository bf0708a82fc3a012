#pragma once

#include "engine/core/enum_names.h"
#include "shell/core/collections/list_extensions.h"

/// The members of an enum that has a `NamesOf`.
namespace Dravix::Shell::EnumUtils {

/// In the order of their values.
template <Engine::NamedEnum T>
std::vector<T> GetValues() {
    std::vector<T> values;
    for (const auto names = NamesOf(T{}); const auto& member : names.members) values.push_back(*member.value);
    std::sort(values.begin(), values.end());
    return values;
}

template <Engine::NamedEnum T>
std::vector<T> GetValuesAsList() {
    return GetValues<T>();
}

/// The argument only names the enum.
template <Engine::NamedEnum T>
std::vector<T> GetEnumValues(T) {
    return GetValues<T>();
}

template <Engine::NamedEnum T>
T LoopElement(int index) {
    return ListExtension::LoopElement(GetValues<T>(), index);
}

template <Engine::NamedEnum T>
T RandomElement() {
    return ListExtension::RandomElement(GetValues<T>());
}

constexpr bool HasFlag(int flags, int flag) {
    return (flags & flag) == flag;
}

}  // namespace Dravix::Shell::EnumUtils
