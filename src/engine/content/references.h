#pragma once

#include <any>
#include <functional>
#include <span>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"

namespace Engine {

class ContentNode;
class SceneObject;
struct Type;

/// Where a value is being read: the names in it are looked up from there. Empty for an asset.
struct ReadScope {
    SceneObject* object = nullptr;
    std::span<SceneObject* const> roots;  ///< Of all that is being built with it. No search leaves them.
};

/// The object or component that a path such as "Hole/Flag" names. The search widens from the scope's object and
/// its descendants to its parent's, and so on; the first match that `fits`, or has a component that does, wins.
/// "." is the scope's object itself.
Object& ResolveReference(const ContentNode& node, const ReadScope& scope, const std::type_info& wanted,
                         bool (*fits)(Object&));

/// The same search for a `type`, or null. An empty path matches any object.
Object* FindNearestOfType(const ContentNode& node, std::string_view path, const ReadScope& scope, const Type& type);

/// A listener that content has set on an event.
struct Binding {
    Lifetime target;
    std::function<void(std::span<const std::any>)> call;
};

/// Reads "Type.Method", `{call: Type.Method, on: Path, with: argument}` or a list of those. Without `on`, the
/// nearest component of the type is called. Without `with`, the method takes the event's arguments or none.
std::vector<Binding> ReadBindings(const ContentNode& node, const ReadScope& scope,
                                  std::span<const std::type_info* const> eventArguments);

}  // namespace Engine
