/*
 * Holds the steps common to views of one object: remember it, let the subclass record its
 * components, then let it build nodes from the records. The records are text, so the view shows
 * the values of the moment when it was set.
 */
#include "engine/console/scene_object_detail_view_builder.h"

#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_object.h"

namespace Engine::Console {

void SceneObjectDetailViewBuilder::SetSceneObject(SceneObject& object) {
    _sceneObject = &object;
    // A copy, so the title remains when the object is gone.
    _title = object.name;
    AnalyzeSceneObject();
    RebuildView();
}

void SceneObjectDetailViewBuilder::Refresh() {
    // While the object lives the snapshot stands; afterwards its rows give way to a notice.
    if (_sceneObject) return;
    ClearNodes();
    root.AddText("<alpha=#99>This object has been destroyed.");
}

bool SceneObjectDetailViewBuilder::IsBlacklisted(const Type& type) {
    return *type.id == typeid(Component);
}

SceneObjectDetailViewBuilder::TypeRecord SceneObjectDetailViewBuilder::AnalyzeType(Component& component,
                                                                                   const Type& type) {
    TypeRecord record{type.name, &type, {}};
    // Two rounds put fields before properties and keep the declared order within each.
    for (const bool properties : {false, true}) {
        for (const Field& field : type.fields) {
            if (field.isProperty != properties) continue;
            // One member that throws must not cost the others: its row keeps the message, with a
            // null type.
            try {
                record.members.push_back(
                    {field.name, field.valueType, field.valueType->text(Reflect(component).Get(field))});
            } catch (const std::exception& error) {
                record.members.push_back({field.name, nullptr, error.what()});
            }
        }
    }
    return record;
}

void SceneObjectDetailViewBuilder::OnToggleShowBaseClasses(bool show) {
    _showBaseClasses = show;
    SetSceneObject(*_sceneObject);  // A new snapshot, or the rows would fall back to the values before any edit.
}

}  // namespace Engine::Console
