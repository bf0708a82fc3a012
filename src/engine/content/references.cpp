/*
 * Finds the scene objects and components that content names by path, and turns event bindings into
 * calls on them. References and bindings share `FindNearest`, the first with the caller's
 * predicate, the second with a registered type. It looks outward from the object being filled, so
 * the objects must exist before fields are read. Methods and arguments are checked while loading,
 * so a mismatch is reported at its place in the file, not when the event fires.
 */
#include "engine/content/references.h"

#include <algorithm>

#include "engine/content/content_node.h"
#include "engine/core/type_name.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

using Fits = std::function<bool(Object&)>;

Object* Pick(SceneObject& object, const Fits& fits) {
    if (fits(object)) return &object;
    for (Component* component : object.GetComponents<Component>()) {
        if (fits(*component)) return component;
    }
    return nullptr;
}

/// Searches `object` and its descendants, but for the branch `searched`. An empty path matches any object.
Object* FindBelow(SceneObject& object, std::string_view path, const Fits& fits, const SceneObject* searched) {
    if (&object == searched) return nullptr;
    const std::size_t slash = path.find('/');
    if (path.empty() || object.name == path.substr(0, slash)) {
        // For "Table/Cup", an object "Table" leaves "Cup" to be found below it. The last piece
        // also needs something that fits: a "Cup" without it is passed over, but its descendants
        // are still searched.
        if (slash != std::string_view::npos) {
            path.remove_prefix(slash + 1);
        } else if (Object* found = Pick(object, fits)) {
            return found;
        }
    }
    for (SceneObject* child : object.Children()) {
        if (Object* found = FindBelow(*child, path, fits, searched)) return found;
    }
    return nullptr;
}

Object* FindNearest(const ContentNode& node, std::string_view path, const ReadScope& scope, const Fits& fits) {
    if (!scope.object) node.Fail("an asset cannot refer to a scene object");
    if (path == ".") return Pick(*scope.object, fits);

    const SceneObject* searched = nullptr;
    // Widens step by step: from "Lid" in "Cup" in "Table", it searches Lid's branch, then the rest
    // of Cup, then the rest of Table. The climb ends at a root of this build, and the other roots
    // follow in order.
    for (SceneObject* top = scope.object; top; top = top->Parent()) {
        if (Object* found = FindBelow(*top, path, fits, searched)) return found;
        searched = top;
        if (std::find(scope.roots.begin(), scope.roots.end(), top) != scope.roots.end()) break;
    }
    for (SceneObject* root : scope.roots) {
        if (Object* found = FindBelow(*root, path, fits, searched)) return found;
    }
    return nullptr;
}

Binding ReadBinding(const ContentNode& node, const ReadScope& scope, std::span<const std::type_info* const> given) {
    const ContentNode& call = node.IsMap() ? node.Require("call") : node;
    const ContentNode* on = node.IsMap() ? node.Find("on") : nullptr;
    const ContentNode* with = node.IsMap() ? node.Find("with") : nullptr;
    // The count reveals foreign keys: "call", "with" and "speed" are 3 entries against 1 + 0 + 1 =
    // 2.
    if (node.IsMap() && node.Entries().size() != 1u + !!on + !!with) node.Fail("a binding has call, on and with");

    const std::string_view name = call.Text();
    // The last dot splits, so a type name may hold dots: "Ui.Door.Open" is method "Open" of type
    // "Ui.Door".
    const std::size_t dot = name.rfind('.');
    const Type* type = Types().Find(name.substr(0, dot));
    const Method* method = type ? type->FindMethod(name.substr(dot + 1)) : nullptr;
    if (!method) call.Fail("there is no method '" + call.Text() + "'");

    // Without "on", the empty path matches any name, so the nearest object or component of the
    // type is taken.
    Object* target = FindNearestOfType(node, on ? std::string_view(on->Text()) : "", scope, *type);
    if (!target) node.Fail("found no " + type->name + " to call");

    const auto& parameters = method->parameters;
    std::vector<std::any> fixed;
    if (with) {
        if (parameters.size() != 1 || !parameters[0]->read) with->Fail(call.Text() + " takes no such argument");
        fixed.push_back(parameters[0]->read(*with, scope));
    }
    // A method without parameters fits any event and is called with the empty `fixed`. Otherwise
    // number and types must match exactly: an int from the event does not fit a float parameter.
    const bool passesOn = !with && !parameters.empty();
    const auto same = [](const ValueType* parameter, const std::type_info* id) { return parameter->id == *id; };
    if (passesOn && !std::equal(parameters.begin(), parameters.end(), given.begin(), given.end(), same)) {
        call.Fail(call.Text() + " does not take this event's arguments");
    }
    return {target->Life(), [self = Reflect(*target), method, fixed, passesOn](std::span<const std::any> arguments) {
                self.Call(*method, passesOn ? arguments : fixed);
            }};
}

}  // namespace

Object& ResolveReference(const ContentNode& node, const ReadScope& scope, const std::type_info& wanted,
                         bool (*fits)(Object&)) {
    // An empty text is refused here, as `FindBelow` would let it match any object.
    Object* found = node.Text().empty() ? nullptr : FindNearest(node, node.Text(), scope, fits);
    if (!found) node.Fail("found no " + DottedName(wanted) + " called '" + node.Text() + "'");
    return *found;
}

Object* FindNearestOfType(const ContentNode& node, std::string_view path, const ReadScope& scope, const Type& type) {
    return FindNearest(node, path, scope, [&type](Object& candidate) {
        // Goes by the dynamic type, so a derived component fits; one whose class is not registered
        // is passed over.
        const Type* candidateType = Types().Find(typeid(candidate));
        return candidateType && candidateType->IsA(*type.id);
    });
}

std::vector<Binding> ReadBindings(const ContentNode& node, const ReadScope& scope,
                                  std::span<const std::type_info* const> eventArguments) {
    std::vector<Binding> bindings;
    // A single binding may stand without a list, and a null gives none.
    for (const ContentNode& item : node.IsText() || node.IsMap() ? std::span(&node, 1) : node.Items()) {
        bindings.push_back(ReadBinding(item, scope, eventArguments));
    }
    return bindings;
}

}  // namespace Engine
