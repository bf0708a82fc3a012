/*
 * Leads from the console's menu to the search, and from a chosen search result to the inspector.
 * The command and the search view each keep the view they open and push that same one every time.
 */
#include "devconsole/dravix_search_scene_object.h"

#include "devconsole/dravix_scene_object_detail_view_builder.h"
#include "engine/console/console.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"

namespace Dravix::DevConsole {

using namespace Engine;

DravixSearchSceneObjectViewBuilder::DravixSearchSceneObjectViewBuilder()
    : _zqltDetailViewBuilder(std::make_shared<DravixSceneObjectDetailViewBuilder>()) {}

void DravixSearchSceneObjectViewBuilder::OnSelectSceneObject(const Console::Node& node) {
    // This form of any_cast gives null instead of throwing when the node carries something else.
    // That case, and a reference whose object is gone, go to the base class.
    const auto* object = std::any_cast<Ref<SceneObject>>(&node.data);
    if (!object || !*object) return SearchSceneObjectViewBuilder::OnSelectSceneObject(node);
    // The object must be set before the push, so that the view opens on the new choice.
    _zqltDetailViewBuilder->SetSceneObject(**object);
    Console::PushSubView(_zqltDetailViewBuilder);
}

void DravixSearchSceneObjectCommand::Describe(TypeBuilder<DravixSearchSceneObjectCommand>& type) {
    type.Base<Command>().Attribute(kMenuPath, "Dravix/Inspect Scene Object");
}

void DravixSearchSceneObjectCommand::Execute() {
    if (!_zqltViewBuilder) _zqltViewBuilder = std::make_shared<DravixSearchSceneObjectViewBuilder>();
    closeAfterExecuted = false;
    Console::PushSubView(_zqltViewBuilder);
}

}  // namespace Dravix::DevConsole
