/*
 * Holds the non-template half of `TextOf`, so that including value_text.h does not bring in the
 * formatting library or the scene headers.
 */
#include "engine/reflect/value_text.h"

#include <fmt/format.h>

#include "engine/content/asset.h"
#include "engine/scene/scene_object.h"

namespace Engine::Detail {

std::string NumberText(float number) {
    return fmt::to_string(number);
}

std::string NumberText(double number) {
    return fmt::to_string(number);
}

std::string VectorText(const float* axes, int count) {
    return fmt::format("({})", fmt::join(axes, axes + count, ", "));
}

std::string ObjectText(const Object& object) {
    // An object of none of these kinds keeps an empty name, and its text is then just the
    // bracketed type after a space.
    std::string name;
    if (const auto* sceneObject = dynamic_cast<const SceneObject*>(&object)) name = sceneObject->name;
    if (const auto* component = dynamic_cast<const Component*>(&object)) name = component->Name();
    if (const auto* asset = dynamic_cast<const Asset*>(&object)) name = asset->name;
    return fmt::format("{} ({})", name, DottedName(typeid(object)));
}

}  // namespace Engine::Detail
