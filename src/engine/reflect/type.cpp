/*
 * Looks up described members along a chain of base types, and reads, writes or calls them on an
 * object known only by its address. `Reflected` first has `Upcast` turn that address into the one
 * that the member's declaring type expects.
 */
#include "engine/reflect/type.h"

#include <stdexcept>

#include "engine/core/type_name.h"

namespace Engine {
namespace {

// The nearest type wins, so a derived member hides a base's of the same name. `members` chooses
// between fields and methods.
template <class Member>
const Member* FindMember(const Type* type, std::vector<Member> Type::*members, std::string_view name) {
    for (; type; type = type->base) {
        for (const Member& member : type->*members) {
            if (member.name == name) return &member;
        }
    }
    return nullptr;
}

}  // namespace

bool Type::IsA(const std::type_info& other) const {
    return *id == other || (base && base->IsA(other));
}

const Field* Type::FindField(std::string_view fieldName) const {
    return FindMember(this, &Type::fields, fieldName);
}

const Method* Type::FindMethod(std::string_view methodName) const {
    return FindMember(this, &Type::methods, methodName);
}

// Climbs one base at a time, because a base part may lie at another address than the whole object.
// For the type itself the address comes back unchanged.
void* Type::Upcast(void* object, const std::type_info& ancestor) const {
    for (const Type* level = this; *level->id != ancestor; level = level->base) {
        if (!level->base) throw std::invalid_argument(name + " is no " + DottedName(ancestor));
        object = level->toBase(object);
    }
    return object;
}

std::shared_ptr<void> Type::CreateUntyped() const {
    if (!create) throw std::invalid_argument("no " + name + " can be made: it is abstract or needs arguments");
    return create();
}

std::any Reflected::Get(const Field& field) const {
    return field.get(type->Upcast(address, *field.declaredBy->id));
}

void Reflected::Set(const Field& field, std::any value) const {
    if (!field.set) throw std::invalid_argument(field.name + " cannot be set");
    field.set(type->Upcast(address, *field.declaredBy->id), std::move(value));
}

// Only the number of arguments is checked here. A static method gets a null address, so it can be
// called without an object.
std::any Reflected::Call(const Method& method, std::span<const std::any> arguments) const {
    if (arguments.size() != method.parameters.size()) {
        throw std::invalid_argument(method.name + " takes another number of arguments");
    }
    return method.invoke(method.isStatic ? nullptr : type->Upcast(address, *method.declaredBy->id), arguments);
}

}  // namespace Engine
