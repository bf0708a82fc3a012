#pragma once

#include "engine/console/scene_object_detail_view_builder.h"

namespace Dravix::Shell {
struct BindingFlags;
}

namespace Dravix::DevConsole {

/// The inspector: each component's fields, editable where they are numbers, texts or flags, and a button for each of
/// its methods without parameters. A property's row can be typed into, but that changes nothing.
class DravixSceneObjectDetailViewBuilder final : public Engine::Console::SceneObjectDetailViewBuilder {
private:
    using Node = Engine::Console::Node;
    using ComponentRef = Engine::Ref<Engine::Component>;

    void AnalyzeSceneObject() override;
    void RebuildView() override;

    static void DisplayMember(Node& parent, const ComponentRef& o, const MemberRecord& member);
    static void DisplayMethods(Node& parent, const ComponentRef& o, const Engine::Type& t);
    static void DisplayMethods(Node& parent, const ComponentRef& o, const Engine::Type& t, const std::string& prefix,
                               const Shell::BindingFlags& flags);
    static std::string GetTypeName(const Engine::ValueType& t);

    bool alreadyInit = false;
};

}  // namespace Dravix::DevConsole
