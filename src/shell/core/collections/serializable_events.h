#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

// Events with one argument. As a described field, each takes listeners from content.
namespace Dravix::Shell {

using BoolEvent = Engine::Event<bool>;
using IntEvent = Engine::Event<int>;
using FloatEvent = Engine::Event<float>;
using DoubleEvent = Engine::Event<double>;
using StringEvent = Engine::Event<std::string>;
using Vector2Event = Engine::Event<Engine::Vector2>;
using Vector3Event = Engine::Event<Engine::Vector3>;
using Vector4Event = Engine::Event<Engine::Vector4>;
using SceneObjectEvent = Engine::Event<Engine::Ref<Engine::SceneObject>>;
using ComponentEvent = Engine::Event<Engine::Ref<Engine::Component>>;

using ListBoolEvent = Engine::Event<std::vector<bool>>;
using ListIntEvent = Engine::Event<std::vector<int>>;
using ListFloatEvent = Engine::Event<std::vector<float>>;
using ListDoubleEvent = Engine::Event<std::vector<double>>;
using ListStringEvent = Engine::Event<std::vector<std::string>>;
using ListVector2Event = Engine::Event<std::vector<Engine::Vector2>>;
using ListVector3Event = Engine::Event<std::vector<Engine::Vector3>>;
using ListVector4Event = Engine::Event<std::vector<Engine::Vector4>>;
using ListSceneObjectEvent = Engine::Event<std::vector<Engine::Ref<Engine::SceneObject>>>;
using ListComponentEvent = Engine::Event<std::vector<Engine::Ref<Engine::Component>>>;

}  // namespace Dravix::Shell
