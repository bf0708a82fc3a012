#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "shell/core/animation/easings.h"

namespace Engine {
class Sprite;
class Texture;
}  // namespace Engine

/// Counting a value up or down, and small helpers on angles, vectors, rectangles, bytes and images.
namespace Dravix::Shell::ValueExtension {

inline const Engine::Vector2 centeredPivot{0.5f, 0.5f};

template <class T>
using StepAction = std::function<void(T)>;
using FinishAction = std::function<void()>;

/// Reports a value in each frame for `duration` seconds of real time, last of all the target itself, and then calls
/// `finishAction`, which may be empty. The count runs on the main-thread executor, and so across scene loads.
void IncrementTo(int start, int target, float duration, StepAction<int> stepAction, FinishAction finishAction,
                 Easings::EasingFunctions easing);
void IncrementTo(float start, float target, float duration, StepAction<float> stepAction, FinishAction finishAction,
                 Easings::EasingFunctions easing);
void IncrementTo(Engine::Vector2 start, Engine::Vector2 target, float duration, StepAction<Engine::Vector2> stepAction,
                 FinishAction finishAction, Easings::EasingFunctions easing);
void IncrementTo(Engine::Vector3 start, Engine::Vector3 target, float duration, StepAction<Engine::Vector3> stepAction,
                 FinishAction finishAction, Easings::EasingFunctions easing);

/// The same counts, for a caller to run.
Engine::Routine IntSubCountTo(int start, int target, float duration, StepAction<int> stepAction,
                              FinishAction finishAction, Easings::EasingFunctions easing);
Engine::Routine FloatSubCountTo(float start, float target, float duration, StepAction<float> stepAction,
                                FinishAction finishAction, Easings::EasingFunctions easing);

Engine::Vector2 DegreeToVector2(float degree);
Engine::Vector2 RadianToVector2(float radian);

/// False when they differ by just `epsilon`.
bool AlmostEqual(float a, float b, float epsilon);

/// Counter-clockwise.
Engine::Vector2 Rotate(Engine::Vector2 v, float degrees);

/// A random offset of up to the range, either way. The vector does not enter the result.
Engine::Vector2 Random(Engine::Vector2 v, float range);
Engine::Vector2 Random(Engine::Vector2 v, float rangeX, float rangeY);

/// Reads a text such as "0A-FF". Throws when a piece is no hexadecimal byte.
std::vector<std::uint8_t> ToByteArray(std::string_view str);

/// The picture of a PNG or JPEG file, at this size. Throws when the bytes are neither.
std::shared_ptr<Engine::Texture> ToTexture2D(std::span<const std::uint8_t> array, int width, int height);
std::shared_ptr<Engine::Sprite> ToSprite(std::span<const std::uint8_t> array, int width, int height);

/// The smallest power of two that is not below `i`, and at least 1. Throws when an int cannot hold it.
int GetClosestPowerOf2(int i);

/// About its centre.
Engine::Rect Rescaled(const Engine::Rect& rect, float multiplier);
Engine::Rect WithPadding(const Engine::Rect& rect, int padding);

}  // namespace Dravix::Shell::ValueExtension
