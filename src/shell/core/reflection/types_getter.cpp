#include "shell/core/reflection/types_getter.h"

#include "engine/core/type_name.h"
#include "engine/reflect/type_registry.h"
#include "shell/core/reflection/type_names.h"

namespace Dravix::Shell::TypesGetter {
namespace {

using Engine::Type;

template <class Predicate>
TypeList Where(Predicate matches) {
    TypeList types;
    for (const Type& type : Engine::Types().All()) {
        if (matches(type)) types.push_back(&type);
    }
    return types;
}

/// The type's name without its template arguments.
std::string Definition(const std::type_info& type) {
    const std::string name = Engine::DottedName(type);
    return name.ends_with('>') ? name.substr(0, name.find('<')) : name;
}

}  // namespace

TypeList GetAllTypes() {
    return Where([](const Type&) { return true; });
}

TypeList GetTypesThatImplementsInterface(const std::type_info& type) {
    return Where([&](const Type& each) { return each.create && each.IsA(type); });
}

TypeList GetTypesThatImplementsGenericClass(const std::type_info& generic) {
    return Where([&](const Type& each) { return each.base && Definition(*each.base->id) == Definition(generic); });
}

TypeList GetAllTypesImplementingOpenGenericInterface(const std::type_info& generic) {
    return Where([&](const Type& each) { return IsSubclassOfRawGeneric(each.base, generic); });
}

bool IsSubclassOfRawGeneric(const Type* toCheck, const std::type_info& generic) {
    return toCheck &&
           (Definition(*toCheck->id) == Definition(generic) || IsSubclassOfRawGeneric(toCheck->base, generic));
}

std::string GetSimpleName(const std::type_info& type) {
    return ShortName(type);
}

}  // namespace Dravix::Shell::TypesGetter
