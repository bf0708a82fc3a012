#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/transform.h"

namespace Game {

namespace ExtensionMethods {

/// The default value for an empty list. With one element or none, no number is drawn.
template <class T>
T RandomElement(const std::vector<T>& list) {
    if (list.size() <= 1) return list.empty() ? T{} : list.front();
    return list[Engine::Random().Range(0, static_cast<int>(list.size()))];
}

/// Also removes the first element that equals the one picked.
template <class T>
T PopRandomElement(std::vector<T>& list) {
    T picked = RandomElement(list);
    if (!list.empty()) list.erase(std::find(list.begin(), list.end(), picked));
    return picked;
}

inline Engine::Vector3 ToVector3(float value) {
    return Engine::Vector3(value);
}

/// Replaces one component of the position in the world.
template <int kAxis>
void SetPositionOnAxis(Engine::Transform& transform, float value) {
    Engine::Vector3 position = transform.Position();
    position[kAxis] = value;
    transform.SetPosition(position);
}

inline constexpr auto& SetPositionX = SetPositionOnAxis<0>;
inline constexpr auto& SetPositionY = SetPositionOnAxis<1>;
inline constexpr auto& SetPositionZ = SetPositionOnAxis<2>;

}  // namespace ExtensionMethods

}  // namespace Game
