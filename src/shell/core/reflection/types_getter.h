#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/type.h"

/// Searches among the run's described types, in the order in which they were described. An interface is a base like
/// any other, and a class template is named by any one of its instantiations.
namespace Dravix::Shell::TypesGetter {

using TypeList = std::vector<const Engine::Type*>;

TypeList GetAllTypes();

/// The type itself and those derived from it, as far as they can be made.
TypeList GetTypesThatImplementsInterface(const std::type_info& type);

/// The types whose direct base is an instantiation of the template.
TypeList GetTypesThatImplementsGenericClass(const std::type_info& generic);

/// The types that have an instantiation of the template among their bases, at any level.
TypeList GetAllTypesImplementingOpenGenericInterface(const std::type_info& generic);

/// Whether the type or one of its bases is an instantiation of the template.
bool IsSubclassOfRawGeneric(const Engine::Type* toCheck, const std::type_info& generic);

/// As in "List<String>", or a nested type's own name.
std::string GetSimpleName(const std::type_info& type);

template <class T>
TypeList GetTypesThatImplementsInterface() {
    return GetTypesThatImplementsInterface(typeid(T));
}

template <class T>
TypeList GetTypesThatInheritFrom() {
    return GetTypesThatImplementsInterface(typeid(T));
}

template <class T>
TypeList GetTypesThatImplementsGenericClass() {
    return GetTypesThatImplementsGenericClass(typeid(T));
}

/// A new object of each type. Throws for one that cannot be made or is no `Base`.
template <class Base>
std::vector<std::shared_ptr<Base>> Instantiate(const TypeList& types) {
    std::vector<std::shared_ptr<Base>> objects;
    for (const Engine::Type* type : types) objects.push_back(type->Create<Base>());
    return objects;
}

template <class T>
auto GetClassesThatImplementsInterface() {
    return Instantiate<T>(GetTypesThatImplementsInterface<T>());
}

template <class T>
auto GetClassesThatInheritFrom() {
    return Instantiate<T>(GetTypesThatInheritFrom<T>());
}

/// `Base` is a base that the types have in common, where they derive from different instantiations.
template <class T, class Base = T>
auto GetClassesThatImplementsGenericClass() {
    return Instantiate<Base>(GetTypesThatImplementsGenericClass<T>());
}

}  // namespace Dravix::Shell::TypesGetter
