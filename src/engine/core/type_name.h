#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// A type's C++ name with dots between its namespaces, as in "Dravix.GameFlow.GameFlow".
std::string DottedName(const std::type_info& type);

}  // namespace Engine
