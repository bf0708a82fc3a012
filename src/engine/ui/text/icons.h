#pragma once

#include <string_view>

namespace Engine {

/// The character of the icon font that bears a name such as "refresh". Throws when there is none.
char32_t IconCharacter(std::string_view name);

}  // namespace Engine
