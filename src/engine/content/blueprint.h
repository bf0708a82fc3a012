#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/field_values.h"

namespace Engine {

/// What a content file says of one object and its descendants, with its templates and overrides worked in.
struct Blueprint {
    struct ComponentPlan {
        const Type* type;
        FieldValues fields;
    };

    /// The object of a template file. Unless it has a name, it is called after the file.
    static Blueprint OfTemplate(std::string_view path);

    /// The root objects of a scene file, which is a list of objects.
    static std::vector<Blueprint> OfScene(std::string_view path);

    std::string name;
    std::vector<const ContentNode*> settings;  ///< "at", "tag" and the like. A later one wins.
    std::vector<ComponentPlan> components;
    std::vector<Blueprint> children;
};

}  // namespace Engine
