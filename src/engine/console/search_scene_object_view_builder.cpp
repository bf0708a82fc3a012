/*
 * Searches all scenes anew at each `Rebuild` and turns the matches into buttons. Typing stores the
 * query and rebuilds, so `_query` carries the text over to the new input node.
 */
#include "engine/console/search_scene_object_view_builder.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "engine/reflect/type_registry.h"
#include "engine/scene/scenes.h"

namespace Engine::Console {
namespace {

constexpr std::size_t kMostResults = 100;

bool Holds(std::string_view text, std::string_view query) {
    // Taken as `unsigned char` because `tolower` is undefined for negative values.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    // An empty query needs its own test, since searching for nothing returns an empty range, just
    // as a failed search does.
    return query.empty() || !std::ranges::search(text, query, {}, lower, lower).empty();
}

/// Those that match by their own name come first.
std::vector<SceneObject*> FindObjects(std::string_view query) {
    const auto isMatch = [query](const Component* component) {
        // Looks up the component's actual class, not `Component`; one without a registered type
        // does not match.
        const Type* type = Types().Find(typeid(*component));
        return type && Holds(type->name, query);
    };
    std::vector<SceneObject*> found;
    for (const Transform* transform : Scenes::FindAll<Transform>(Search::IncludeInactive)) {
        SceneObject& object = transform->Owner();
        if (object.hidden) continue;
        if (Holds(object.name, query) || std::ranges::any_of(object.GetComponents<Component>(), isMatch)) {
            found.push_back(&object);
        }
    }
    // Stable, so that both groups keep the order in which they were found.
    std::ranges::stable_partition(found, [query](const SceneObject* object) { return Holds(object->name, query); });
    return found;
}

std::string PlaceOf(const SceneObject& object) {
    // For an object in B, itself in A in the scene "Main", this gives "Main / A / B"; the object's
    // own name is left out.
    return object.Parent() ? PlaceOf(*object.Parent()) + " / " + object.Parent()->name : object.GetScene().Name();
}

}  // namespace

void SearchSceneObjectViewBuilder::Rebuild() {
    ClearNodes();
    root.AddTextInput("Search", _query, [this](const std::string& query) {
        _query = query;
        Rebuild();
    });
    std::vector<SceneObject*> found = FindObjects(_query);
    const std::size_t total = found.size();
    // With 250 matches, 100 get buttons and the line below says "Showing 100 of 250".
    found.resize(std::min(total, kMostResults));
    root.AddText(fmt::format("<size=85%><alpha=#99>Showing {} of {}", found.size(), total));
    for (SceneObject* object : found) {
        const std::string label =
            fmt::format("{}{}\n<size=75%><alpha=#88>{}", object->IsActiveInHierarchy() ? "" : "<alpha=#88>",
                        object->name, PlaceOf(*object));
        // Held as a `Ref`, since the object may be destroyed while the list still shows it.
        root.AddButton(label, [this](const Node& node) { OnSelectSceneObject(node); }).data = Ref(object);
    }
}

}  // namespace Engine::Console
