#pragma once

#include <string>
#include <typeinfo>

namespace Dravix::Shell {

/// A type's name as logs and the inspector show it: without namespaces, as in "Int32", "List<String>" or "Ref<Ball>".
std::string ShortName(const std::type_info& type);

/// The same with every namespace, as in "Int32", "List<String>" or "Engine.Ref<Game.Ball>".
std::string FullName(const std::type_info& type);

}  // namespace Dravix::Shell
