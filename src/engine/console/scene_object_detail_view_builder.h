#pragma once

#include <string>
#include <vector>

#include "engine/console/view_builder.h"
#include "engine/core/ref.h"

namespace Engine {
class Component;
class SceneObject;
struct Type;
struct ValueType;
}  // namespace Engine

namespace Engine::Console {

/// The base of a view of one scene object: a subclass takes a snapshot of its components, and makes nodes of that.
class SceneObjectDetailViewBuilder : public ViewBuilder {
public:
    /// Analyses the object and rebuilds the view.
    void SetSceneObject(SceneObject& object);

    std::string Title() const override { return _title; }
    void Refresh() override;

protected:
    struct MemberRecord {
        std::string name;
        const ValueType* type = nullptr;  ///< Null when it could not be read; the value then says why.
        std::string value;
    };

    struct TypeRecord {
        std::string name;
        const Type* type = nullptr;
        std::vector<MemberRecord> members;
    };

    struct ComponentRecord {
        std::string name;
        Ref<Component> component;
        std::vector<TypeRecord> types;
    };

    virtual void AnalyzeSceneObject() = 0;
    virtual void RebuildView() = 0;

    /// Whether a walk up through the base types stops before this one.
    static bool IsBlacklisted(const Type& type);

    /// The fields and then the properties that exactly this type declares.
    static TypeRecord AnalyzeType(Component& component, const Type& type);

    void OnToggleShowBaseClasses(bool show);

    Ref<SceneObject> _sceneObject;
    bool _showBaseClasses = true;
    std::vector<ComponentRecord> _components;

private:
    std::string _title;
};

}  // namespace Engine::Console
