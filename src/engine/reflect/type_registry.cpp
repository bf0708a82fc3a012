/*
 * Keeps descriptions in a deque, whose elements stay put as it grows, so the pointers in both
 * indexes remain good. Add makes a type findable by its id at once; Publish later makes it
 * findable by name, using whatever names its description settled on.
 */
#include "engine/reflect/type_registry.h"

#include <stdexcept>

#include "engine/core/per_run.h"
#include "engine/core/type_name.h"

namespace Engine {

const Type* TypeRegistry::Find(const std::type_info& id) const {
    const auto found = _byId.find(id);
    return found == _byId.end() ? nullptr : found->second;
}

const Type* TypeRegistry::Find(std::string_view name) const {
    const auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : found->second;
}

const Type& TypeRegistry::Get(const std::type_info& id) const {
    const Type* type = Find(id);
    if (!type) throw std::invalid_argument(DottedName(id) + " is not registered");
    return *type;
}

Type& TypeRegistry::Add(const std::type_info& id) {
    Type& type = _types.emplace_back();
    type.id = &id;
    type.fullName = DottedName(id);
    // The last dot before any template arguments ends the namespace: `A.B<C.D>` gives `B<C.D>`.
    // With no dot, `npos + 1` is 0 and the whole name stays.
    type.name = type.fullName.substr(type.fullName.rfind('.', type.fullName.find('<')) + 1);
    _byId.emplace(id, &type);
    return type;
}

void TypeRegistry::Publish(const Type& type) {
    // Publishing a type again, or one whose two names are equal, finds the type itself as holder
    // and passes.
    for (const std::string& name : {type.name, type.fullName}) {
        const Type* holder = _byName.emplace(name, &type).first->second;
        if (holder != &type) throw std::logic_error(type.fullName + " has the same name as " + holder->fullName);
    }
}

TypeRegistry& Types() {
    return PerRun<TypeRegistry>();
}

}  // namespace Engine
