#pragma once

#include "engine/console/view_builder.h"

namespace Engine::Console {

/// Lists the scene objects, active or not, whose name or one of whose components' names holds the typed text.
class SearchSceneObjectViewBuilder : public ViewBuilder {
public:
    std::string Title() const override { return "Scene objects"; }
    void OnShow() override { Rebuild(); }

protected:
    /// The node's data is a `Ref<SceneObject>`. This one searches again, which drops the objects that have gone.
    virtual void OnSelectSceneObject(const Node& /*node*/) { Rebuild(); }

private:
    void Rebuild();

    std::string _query;
};

}  // namespace Engine::Console
