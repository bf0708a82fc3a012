#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/reflect/type.h"

namespace Engine {

/// Every described type of the run. `Register` and `TypeOf`, in "type_builder.h", fill it.
class TypeRegistry {
public:
    /// In the order in which they were first described.
    const std::deque<Type>& All() const { return _types; }

    const Type* Find(const std::type_info& id) const;

    /// By short or full name, among the registered types.
    const Type* Find(std::string_view name) const;

    /// Throws when the type is not known.
    const Type& Get(const std::type_info& id) const;

    Type& Add(const std::type_info& id);

    /// Lets the type be found by name. Throws when another one has the same short name.
    void Publish(const Type& type);

private:
    std::deque<Type> _types;
    std::unordered_map<std::type_index, const Type*> _byId;
    std::map<std::string, const Type*, std::less<>> _byName;
};

TypeRegistry& Types();

/// The object as its most derived type, which must be known to the registry.
template <class T>
Reflected Reflect(T& object) {
    const Type& type = Types().Get(typeid(object));
    if constexpr (std::is_polymorphic_v<T>) {
        return {&type, dynamic_cast<void*>(&object)};
    } else {
        return {&type, &object};
    }
}

}  // namespace Engine
