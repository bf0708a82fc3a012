#pragma once

#include <memory>

#include "engine/console/command.h"
#include "engine/console/search_scene_object_view_builder.h"

namespace Dravix::DevConsole {

class DravixSceneObjectDetailViewBuilder;

/// The search over scene objects, which opens the inspector on the chosen one.
class DravixSearchSceneObjectViewBuilder final : public Engine::Console::SearchSceneObjectViewBuilder {
public:
    DravixSearchSceneObjectViewBuilder();

private:
    void OnSelectSceneObject(const Engine::Console::Node& node) override;

    std::shared_ptr<DravixSceneObjectDetailViewBuilder> _zqltDetailViewBuilder;
};

/// Opens that search, which remembers what was typed into it.
class DravixSearchSceneObjectCommand final : public Engine::Console::Command {
public:
    static void Describe(Engine::TypeBuilder<DravixSearchSceneObjectCommand>& type);

    void Execute() override;

private:
    std::shared_ptr<DravixSearchSceneObjectViewBuilder> _zqltViewBuilder;
};

}  // namespace Dravix::DevConsole
