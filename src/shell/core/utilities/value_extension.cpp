#include "shell/core/utilities/value_extension.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <stdexcept>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/bitmap_texture.h"
#include "engine/render/sprite.h"
#include "shell/core/runtime/main_thread_executor.h"

namespace Dravix::Shell::ValueExtension {

using Easings::EasingFunctions;
using Engine::Rect;
using Engine::Routine;
using Engine::Vector2;
using Engine::Vector3;

namespace {

template <class T>
T Between(T start, T target, float share) {
    return Engine::Lerp(start, target, share);
}

/// Cut off towards zero. A curve that overshoots may leave the range of an int.
int Between(int start, int target, float share) {
    const float value = Engine::Lerp(static_cast<float>(start), static_cast<float>(target), share);
    return static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

template <class T>
Routine CountTo(T start, T target, float duration, StepAction<T> stepAction, FinishAction finishAction,
                EasingFunctions easing) {
    const double startTime = Engine::Time::Real();
    for (float timer = 0; timer < duration; timer = static_cast<float>(Engine::Time::Real() - startTime)) {
        stepAction(Between(start, target, Easings::Interpolate(timer / duration, easing)));
        co_await Engine::NextFrame();
    }
    stepAction(target);
    if (finishAction) finishAction();
}

template <class... Arguments>
void StartCount(Arguments&... arguments) {
    MainThreadExecutor::ExecuteRoutine(CountTo(std::move(arguments)...));
}

}  // namespace

void IncrementTo(int start, int target, float duration, StepAction<int> stepAction, FinishAction finishAction,
                 EasingFunctions easing) {
    StartCount(start, target, duration, stepAction, finishAction, easing);
}

void IncrementTo(float start, float target, float duration, StepAction<float> stepAction, FinishAction finishAction,
                 EasingFunctions easing) {
    StartCount(start, target, duration, stepAction, finishAction, easing);
}

void IncrementTo(Vector2 start, Vector2 target, float duration, StepAction<Vector2> stepAction,
                 FinishAction finishAction, EasingFunctions easing) {
    StartCount(start, target, duration, stepAction, finishAction, easing);
}

void IncrementTo(Vector3 start, Vector3 target, float duration, StepAction<Vector3> stepAction,
                 FinishAction finishAction, EasingFunctions easing) {
    StartCount(start, target, duration, stepAction, finishAction, easing);
}

Routine IntSubCountTo(int start, int target, float duration, StepAction<int> stepAction, FinishAction finishAction,
                      EasingFunctions easing) {
    return CountTo(start, target, duration, std::move(stepAction), std::move(finishAction), easing);
}

Routine FloatSubCountTo(float start, float target, float duration, StepAction<float> stepAction,
                        FinishAction finishAction, EasingFunctions easing) {
    return CountTo(start, target, duration, std::move(stepAction), std::move(finishAction), easing);
}

Vector2 DegreeToVector2(float degree) {
    return RadianToVector2(glm::radians(degree));
}

Vector2 RadianToVector2(float radian) {
    return {std::cos(radian), std::sin(radian)};
}

bool AlmostEqual(float a, float b, float epsilon) {
    return std::abs(a - b) < epsilon;
}

Vector2 Rotate(Vector2 v, float degrees) {
    const Vector2 turn = DegreeToVector2(degrees);
    return {turn.x * v.x - turn.y * v.y, turn.x * v.y + turn.y * v.x};
}

Vector2 Random(Vector2 v, float range) {
    return Random(v, range, range);
}

Vector2 Random(Vector2 /*v*/, float rangeX, float rangeY) {
    const auto within = [](float range) { return Engine::Random().Range(-std::abs(range), std::abs(range)); };
    return {within(rangeX), within(rangeY)};
}

std::vector<std::uint8_t> ToByteArray(std::string_view str) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t start = 0; start <= str.size();) {
        const std::string_view piece = str.substr(start, str.find('-', start) - start);
        const char* end = piece.data() + piece.size();
        const auto [stop, error] = std::from_chars(piece.data(), end, bytes.emplace_back(), 16);
        if (error != std::errc() || stop != end) throw std::invalid_argument("Expected hexadecimal bytes and dashes");
        start += piece.size() + 1;
    }
    return bytes;
}

std::shared_ptr<Engine::Texture> ToTexture2D(std::span<const std::uint8_t> array, int width, int height) {
    const std::optional<Engine::Bitmap> picture = Engine::Bitmap::Decode(array);
    if (!picture) throw std::invalid_argument("The bytes are no PNG or JPEG picture");
    const Engine::Vector2Int size(width, height);
    return std::make_shared<Engine::BitmapTexture>(picture->Size() == size ? *picture : picture->Resized(size));
}

std::shared_ptr<Engine::Sprite> ToSprite(std::span<const std::uint8_t> array, int width, int height) {
    const Rect whole{{}, Vector2(width, height)};
    return std::make_shared<Engine::Sprite>(ToTexture2D(array, width, height), whole, centeredPivot);
}

int GetClosestPowerOf2(int i) {
    if (i > 1 << 30) throw std::overflow_error("The next power of two is too large");
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(i, 1))));
}

Rect Rescaled(const Rect& rect, float multiplier) {
    const Vector2 half = rect.Size() * multiplier / 2.0f;
    return {rect.Center() - half, rect.Center() + half};
}

Rect WithPadding(const Rect& rect, int padding) {
    return {rect.min - static_cast<float>(padding), rect.max + static_cast<float>(padding)};
}

}  // namespace Dravix::Shell::ValueExtension
