#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

class Button;
class SceneObject;

/// What the UI offers to a finger and to the eye. Points are pixels from the bottom left.
namespace Ui {

/// The objects of the screen canvases that stop a finger at the point, the topmost first.
std::vector<SceneObject*> HitTest(Vector2 point);

/// The first of those, or null.
SceneObject* TopHit(Vector2 point);

struct PressableButton {
    Button* button;
    Vector2 middle;
};

/// The buttons that a finger on their middle would press now, from the bottom to the top.
std::vector<PressableButton> PressableButtons();

/// The texts that are shown, on the screen or in the world. Icons are left out; being covered does not count.
std::vector<std::string> VisibleTexts();

}  // namespace Ui
}  // namespace Engine
