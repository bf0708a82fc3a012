#include "shell/core/reflection/introspection_extensions.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "shell/core/reflection/change_type.h"

namespace Dravix::Shell::IntrospectionExtensions {
namespace {

using namespace Engine;

// The three kinds of member: where a type keeps them, and which of those they are.
struct Fields {
    using Member = Field;
    static constexpr auto kList = &Type::fields;
    static bool Takes(const Field& field) { return !field.isProperty; }
};

struct Properties : Fields {
    static bool Takes(const Field& field) { return field.isProperty; }
};

struct Methods {
    using Member = Method;
    static constexpr auto kList = &Type::methods;
    static bool Takes(const Method&) { return true; }
};

template <class Member>
bool Matches(const Member& member, bool inherited, BindingFlags flags) {
    const bool isPublic = member.access == Access::Public;
    bool isStatic = false;
    if constexpr (std::is_same_v<Member, Method>) isStatic = member.isStatic;
    if (inherited && (flags.declaredOnly || !isPublic || isStatic)) return false;
    return (isPublic ? flags.isPublic : flags.nonPublic) && (isStatic ? flags.isStatic : flags.instance);
}

/// What one type reports: its own members first, and then those that it inherits.
template <class Kind>
auto Reported(const Type* type, BindingFlags flags) {
    std::vector<const typename Kind::Member*> members;
    for (const Type* level = type; level; level = level->base) {
        for (const auto& member : level->*Kind::kList) {
            if (Kind::Takes(member) && Matches(member, level != type, flags)) members.push_back(&member);
        }
    }
    return members;
}

template <class Kind>
auto ReportedByEachLevel(const Type* type, BindingFlags flags, const Names& ignored = {}) {
    std::vector<const typename Kind::Member*> members;
    for (; type; type = type->base) {
        for (const auto* member : Reported<Kind>(type, flags)) {
            if (std::ranges::find(ignored, member->name) == ignored.end()) members.push_back(member);
        }
    }
    return members;
}

template <class Member>
const Member* FirstNamed(const std::vector<const Member*>& members, std::string_view name) {
    const auto found = std::ranges::find(members, name, &Member::name);
    return found == members.end() ? nullptr : *found;
}

std::vector<ClassFieldsData> Snapshots(Reflected object, const std::vector<const Field*>& fields) {
    std::vector<ClassFieldsData> snapshots;
    for (const Field* field : fields) {
        Log::Guard([&] { snapshots.emplace_back(field->name, object.Get(*field), *field->valueType); });
    }
    return snapshots;
}

bool Write(Reflected object, const Field* member, std::any value) {
    if (member) object.Set(*member, ChangeType(std::move(value), member->valueType->id));
    return member != nullptr;
}

}  // namespace

const Type* GetTypeFromString(std::string_view typeName) {
    return Types().Find(typeName);
}

std::vector<ClassFieldsData> GetAllFields(Reflected object, BindingFlags flags, const Names& ignored) {
    return Snapshots(object, ReportedByEachLevel<Fields>(object.type, flags, ignored));
}

std::vector<ClassFieldsData> GetAllProperties(Reflected object, BindingFlags flags, const Names& ignored) {
    return Snapshots(object, ReportedByEachLevel<Properties>(object.type, flags, ignored));
}

std::vector<const Method*> GetAllMethods(Reflected object, BindingFlags flags, const Names& ignored) {
    return ReportedByEachLevel<Methods>(object.type, flags, ignored);
}

const Field* GetSpecificField(Reflected object, std::string_view name, BindingFlags flags) {
    return FirstNamed(ReportedByEachLevel<Fields>(object.type, flags), name);
}

const Field* GetSpecificProperty(Reflected object, std::string_view name, BindingFlags flags) {
    return FirstNamed(ReportedByEachLevel<Properties>(object.type, flags), name);
}

const Method* GetMethod(Reflected object, std::string_view name, BindingFlags flags) {
    return GetSpecificMethod(object.type, name, flags);
}

const Method* GetSpecificMethod(const Type* type, std::string_view name, BindingFlags flags) {
    return FirstNamed(ReportedByEachLevel<Methods>(type, flags), name);
}

std::any Detail::Read(Reflected object, const Field* member, std::string_view name) {
    if (!member) throw std::invalid_argument("The object has no member " + std::string(name));
    return object.Get(*member);
}

bool SetFieldValue(Reflected object, std::string_view name, std::any value, BindingFlags flags) {
    return Write(object, FirstNamed(Reported<Fields>(object.type, flags), name), std::move(value));
}

bool SetPropertyValue(Reflected object, std::string_view name, std::any value, BindingFlags flags) {
    return Write(object, FirstNamed(Reported<Properties>(object.type, flags), name), std::move(value));
}

}  // namespace Dravix::Shell::IntrospectionExtensions
