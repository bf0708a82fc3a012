/*
 * Gathers pointers to the nodes that set a type's fields, and applies them to a live object in one
 * go. Fields are looked up and values converted only in `ApplyTo`, so the nodes must outlive this
 * object, and a value that was replaced is never read.
 */
#include "engine/content/field_values.h"

#include <algorithm>

#include "engine/core/type_name.h"
#include "engine/reflect/type_registry.h"

namespace Engine {
namespace {

void RunAfterLoad(const Type& level, Reflected target) {
    // Base steps run first, each on the address of its own part of the object.
    if (level.base) RunAfterLoad(*level.base, target);
    if (level.afterLoad) level.afterLoad(target.type->Upcast(target.address, *level.id));
}

}  // namespace

void FieldValues::Add(const ContentNode& map, const ContentNode* except) {
    // Noted even for an empty map, so that the `AfterLoad` steps run when no field is given.
    _lastMap = &map;
    for (const ContentNode& entry : map.Entries()) {
        if (&entry != except) AddEntry(map, entry);
    }
}

void FieldValues::AddEntry(const ContentNode& map, const ContentNode& entry) {
    _lastMap = &map;
    // A replaced value keeps its place in the order: after "size", "color" and a second "size",
    // the new size is still set first.
    const auto earlier = std::find_if(_values.begin(), _values.end(),
                                      [&](const ContentNode* value) { return value->Key() == entry.Key(); });
    if (earlier == _values.end()) {
        _values.push_back(&entry);
    } else {
        *earlier = &entry;
    }
}

void FieldValues::ApplyTo(Reflected target, const ReadScope& scope) const {
    for (const ContentNode* value : _values) {
        const Field* field = target.type->FindField(value->Key());
        if (!field) value->Fail(target.type->name + " has no such field");
        if (!field->valueType->read) value->Fail("it cannot be set from a file");
        // Covers the setter as well as the read, so what either throws is reported at this value's
        // line.
        value->Blame([&] { target.Set(*field, field->valueType->read(*value, scope)); });
    }
    if (_lastMap) _lastMap->Blame([&] { RunAfterLoad(*target.type, target); });
}

bool NamesAType(std::string_view key) {
    return !key.empty() && key[0] >= 'A' && key[0] <= 'Z';
}

const Type& TypeNamedBy(const ContentNode& entry, const std::type_info& base) {
    const Type* type = Types().Find(entry.Key());
    if (!type) entry.Fail("there is no such type");
    if (!type->IsA(base)) entry.Fail("it is no " + DottedName(base));
    return *type;
}

}  // namespace Engine
