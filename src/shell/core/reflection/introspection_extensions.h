#pragma once

#include <string_view>
#include <vector>

#include "engine/reflect/type_registry.h"
#include "shell/core/reflection/class_fields_data.h"

namespace Dravix::Shell {

/// Which members a search takes. Only methods can be static.
struct BindingFlags {
    bool isPublic = true;
    bool nonPublic = false;
    bool instance = true;
    bool isStatic = false;
    bool declaredOnly = false;  ///< Otherwise a type also reports the public instance members that it inherits.
};

inline constexpr BindingFlags kAllMembers{.nonPublic = true, .isStatic = true};

/// Lists, reads and writes the described members of an object, which comes from `Engine::Reflect(object)`. An empty
/// `Reflected` has no members.
namespace IntrospectionExtensions {

using Names = std::vector<std::string_view>;

/// By its full or its short name. Null for a name that is not registered.
const Engine::Type* GetTypeFromString(std::string_view typeName);

inline bool IsList(const Engine::ValueType& type) {
    return ClassFieldsData::IsList(type);
}

/// What the object's type reports, and then each of its bases: an inherited member comes once for each level unless
/// the flags say `declaredOnly`. A value that cannot be read is logged and left out.
std::vector<ClassFieldsData> GetAllFields(Engine::Reflected object, BindingFlags flags = {}, const Names& ignored = {});
std::vector<ClassFieldsData> GetAllProperties(Engine::Reflected object, BindingFlags flags = {},
                                              const Names& ignored = {});
std::vector<const Engine::Method*> GetAllMethods(Engine::Reflected object, BindingFlags flags = {},
                                                 const Names& ignored = {});

/// The same three: it is the flags that say what is public.
inline auto GetPublicFields(Engine::Reflected object, BindingFlags flags = {}, const Names& ignored = {}) {
    return GetAllFields(object, flags, ignored);
}
inline auto GetPublicProperties(Engine::Reflected object, BindingFlags flags = {}, const Names& ignored = {}) {
    return GetAllProperties(object, flags, ignored);
}
inline auto GetPublicMethods(Engine::Reflected object, BindingFlags flags = {}, const Names& ignored = {}) {
    return GetAllMethods(object, flags, ignored);
}

/// The first member of that name on the type or on one of its bases, or null.
const Engine::Field* GetSpecificField(Engine::Reflected object, std::string_view name, BindingFlags flags = {});
const Engine::Field* GetSpecificProperty(Engine::Reflected object, std::string_view name, BindingFlags flags = {});
const Engine::Method* GetMethod(Engine::Reflected object, std::string_view name, BindingFlags flags = {});
const Engine::Method* GetSpecificMethod(const Engine::Type* type, std::string_view name, BindingFlags flags = {});

namespace Detail {
std::any Read(Engine::Reflected object, const Engine::Field* member, std::string_view name);
}

/// These throw when there is no such member, or when it is no T.
template <class T>
T GetFieldValue(Engine::Reflected object, std::string_view name, BindingFlags flags = {}) {
    return std::any_cast<T>(Detail::Read(object, GetSpecificField(object, name, flags), name));
}
template <class T>
T GetPropertyValue(Engine::Reflected object, std::string_view name, BindingFlags flags = {}) {
    return std::any_cast<T>(Detail::Read(object, GetSpecificProperty(object, name, flags), name));
}

/// False when the object's own type reports no such member. The value goes through `ChangeType`; one that does not fit
/// throws.
bool SetFieldValue(Engine::Reflected object, std::string_view name, std::any value, BindingFlags flags = {});
bool SetPropertyValue(Engine::Reflected object, std::string_view name, std::any value, BindingFlags flags = {});

}  // namespace IntrospectionExtensions
}  // namespace Dravix::Shell
