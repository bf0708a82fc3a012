#pragma once

#include <functional>
#include <span>
#include <vector>

namespace Engine {

class SceneObject;
struct Blueprint;

/// Makes the objects of the blueprints and returns their roots. `place` sees each root after its fields are
/// set and before anything wakes. If something throws, nothing of them is left and nothing has woken.
std::vector<SceneObject*> BuildObjects(std::span<const Blueprint> blueprints,
                                       const std::function<void(SceneObject&)>& place);

}  // namespace Engine
