// What 600 UI objects add to a frame that is not drawn: at rest, and under a moving finger.

#include <benchmark/benchmark.h>

#include "engine/core/runtime.h"
#include "engine/input/touch.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"

namespace {

using namespace Engine;

/// Ten panels of thirty buttons with a picture each. One panel is open.
void AddPanels() {
    SceneObject& canvas = SceneObject::Create("Canvas").AddComponent<Canvas>().Owner();
    for (int index = 0; index < 10; ++index) {
        SceneObject& panel = SceneObject::Create("Panel", &canvas).AddComponent<GridLayout>().Owner();
        panel.AddComponent<CanvasGroup>().blocksRaycasts = index == 0;
        for (int cell = 0; cell < 30; ++cell) {
            SceneObject& button = SceneObject::Create("Cell", &panel).AddComponent<Button>().Owner();
            SceneObject::Create("Picture", &button).AddComponent<Image>();
        }
    }
}

void UiFrame(benchmark::State& state, bool fingerMoves) {
    Runtime runtime({});
    AddPanels();
    if (fingerMoves) Touch::QueueDown({});
    int frame = 0;
    for (auto _ : state) {
        if (fingerMoves) Touch::QueueMove({++frame % 500, 100});
        runtime.RunFrame(1.0 / 60);
    }
}

BENCHMARK_CAPTURE(UiFrame, AtRest, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(UiFrame, UnderAFinger, true)->Unit(benchmark::kMicrosecond);

}  // namespace
