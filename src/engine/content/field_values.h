#pragma once

#include <string_view>
#include <vector>

#include "engine/content/content_node.h"
#include "engine/reflect/type.h"

namespace Engine {

/// What content says of one component, asset or record, gathered from a file and the files that it uses.
class FieldValues {
public:
    /// Takes a map's entries, but for `except`. Each replaces, whole, an earlier value of the same field.
    void Add(const ContentNode& map, const ContentNode* except = nullptr);

    /// Takes just one of the map's entries.
    void AddEntry(const ContentNode& map, const ContentNode& entry);

    /// Sets the fields, and then runs the type's `AfterLoad` steps.
    void ApplyTo(Reflected target, const ReadScope& scope) const;

private:
    const ContentNode* _lastMap = nullptr;  ///< Takes the blame for what `AfterLoad` throws.
    std::vector<const ContentNode*> _values;
};

/// Whether a key stands for a type, not for a field: it starts with a capital.
bool NamesAType(std::string_view key);

/// The registered type that an entry's key names. It must derive from `base`.
const Type& TypeNamedBy(const ContentNode& entry, const std::type_info& base);

}  // namespace Engine
