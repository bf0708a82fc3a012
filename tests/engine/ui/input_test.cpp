/*
 * Plays finger input through the touch queue and checks what buttons, groups, pages and lists make
 * of it. MakeUi builds the objects and records button clicks by name; Drag and Tap then queue
 * touches and run frames between them, so that a gesture has a speed. Touches are given in screen
 * pixels but layouts in canvas units, two to a pixel, which the expected numbers have to allow
 * for. The tests go from single fingers and clicks to hit order, and end with nested paging and
 * scrolling.
 */
#include "engine/input/touch.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/page_dots.h"
#include "engine/ui/paged_view.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const Vector2 kMiddle{270, 480};  // Of the screen, on which a pixel is two canvas units.

class UiInputTest : public Testing::EngineTest {
protected:
    /// Makes the object, and notes the clicks of its buttons.
    SceneObject& MakeUi(std::string_view yaml) {
        SceneObject& root = Make(yaml);
        for (Button* button : root.GetComponentsInChildren<Button>()) {
            // The name is copied, so noting a click does not need the button to be alive. Buttons
            // added after this loop are not recorded.
            button->onClick.Add([this, name = button->Name()] { clicks.push_back(name); });
        }
        RunFrames();
        return root;
    }

    // With no frames the loop in Drag is skipped, and so is its division by the frame count.
    void Tap(Vector2 point) { Drag(point, {}, 0); }

    /// Moves evenly over that many frames, rests for some more, and lifts.
    void Drag(Vector2 from, Vector2 by, int frames, int restFrames = 0) {
        Touch::QueueDown(from);
        RunFrames();
        for (int frame = 1; frame <= frames; ++frame) {
            Touch::QueueMove(from + by * static_cast<float>(frame) / static_cast<float>(frames));
            RunFrames();
        }
        RunFrames(restFrames);
        Touch::QueueUp(from + by);
        RunFrames();
    }

    static std::vector<std::string> Pressable() {
        std::vector<std::string> names;
        for (const auto& pressable : Ui::PressableButtons()) names.push_back(pressable.button->Name());
        return names;
    }

    std::vector<std::string> clicks;
};

constexpr std::string_view kOneButton = R"(
Canvas: {}
CanvasGroup: {}
children:
  - {name: Play, RectTransform: {size: 200}, Button: {}, children: [{Image: {}}]}
)";

TEST_F(UiInputTest, ASwipeWithinOneFrameIsSeenOverThree) {
    Ref<const Finger> finger;
    int ups = 0;
    Touch::FingerDown().Add([&](const Finger& down) { finger = &down; });
    // Counts real lifts only; a cancelled finger adds nothing.
    Touch::FingerUp().Add([&](const Finger& up) { ups += !up.cancelled; });
    Touch::QueueDown({100, 100});
    Touch::QueueMove({100, 90});
    Touch::QueueUp({100, -50});

    RunFrames();
    EXPECT_EQ(finger->position, Vector2(100, 100));
    RunFrames();
    EXPECT_EQ(finger->startPosition, Vector2(100, 100));
    // The second frame takes the move and the place of the lift together: from 100 to -50 is -150
    // pixels, or -300 canvas units. The lift itself waits for the third frame.
    EXPECT_EQ(finger->scaledDelta, Vector2(0, -300));
    EXPECT_EQ(ups, 0);
    RunFrames();
    EXPECT_EQ(ups, 1);
    // The finger is gone once its lift has been told, so the reference turns empty.
    EXPECT_FALSE(finger);
}

TEST_F(UiInputTest, LosingTheFocusTakesTheFingerAwayWithoutAClick) {
    const auto* button = MakeUi(kOneButton).GetComponentInChildren<Button>();
    std::vector<bool> cancelled;
    Touch::FingerUp().Add([&](const Finger& finger) { cancelled.push_back(finger.cancelled); });
    Touch::QueueDown(kMiddle);
    RunFrames();
    EXPECT_TRUE(button->IsPressed());

    runtime->SetFocus(false);
    runtime->SetFocus(true);
    // This lift comes after the finger was cancelled, so it must neither raise a second FingerUp
    // nor click.
    Touch::QueueUp(kMiddle);
    RunFrames(2);
    EXPECT_THAT(cancelled, ElementsAre(true));
    EXPECT_FALSE(button->IsPressed());
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(UiInputTest, AClickNeedsOneFingerDownAndUpOnTheButton) {
    MakeUi(kOneButton);
    // The button reaches 50 pixels from the middle. The first drag leaves it and the second only
    // ends on it, so neither is a click.
    Drag(kMiddle, {0, 200}, 2);
    Drag(kMiddle + Vector2(0, 200), {0, -200}, 2);
    EXPECT_THAT(clicks, IsEmpty());

    for (const int id : {0, 1}) Touch::QueueDown(kMiddle, id);
    // 30 pixels aside is still on the button, yet two fingers that go down and up on it make one
    // click, not two.
    for (const int id : {0, 1}) Touch::QueueUp(kMiddle + Vector2(30, 0), id);
    RunFrames(6);
    EXPECT_THAT(clicks, ElementsAre("Play"));
}

TEST_F(UiInputTest, AButtonMayDestroyItsCanvasAndThrow) {
    SceneObject& canvas = MakeUi(kOneButton);
    canvas.GetComponentInChildren<Button>()->onClick.Add([&] {
        canvas.Destroy();
        throw std::runtime_error("broken");
    });
    bool liftedOverUi = false;
    Touch::FingerUp().Add([&](const Finger& finger) { liftedOverUi = finger.overUi; });
    Tap(kMiddle);
    // The lift counts as over the UI although its click destroyed the canvas, and the exception
    // ends up among the errors instead of stopping the input.
    EXPECT_TRUE(liftedOverUi);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(Ui::TopHit(kMiddle), nullptr);
}

TEST_F(UiInputTest, AGroupLocksItsButtonsOrLetsFingersThrough) {
    auto& group = MakeUi(kOneButton).RequireComponent<CanvasGroup>();
    group.interactable = false;
    Tap(kMiddle);
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_THAT(Pressable(), IsEmpty());
    // A locked group still catches the finger, so what lies behind it is not hit by mistake.
    EXPECT_NE(Ui::TopHit(kMiddle), nullptr);

    group.blocksRaycasts = false;
    // No frame runs in between: the hit test reads the group's setting at once.
    EXPECT_EQ(Ui::TopHit(kMiddle), nullptr);
}

TEST_F(UiInputTest, HitsComeTopmostFirstAndOnlyWhereSomethingIs) {
    MakeUi(R"(
children:
  - {name: Cover, Canvas: {sortingOrder: 1}, children: [{name: Top, RectTransform: {size: 100}, Image: {}}]}
  - {name: World, Canvas: {space: World}, RectTransform: {size: 5000}, Image: {}}
  - Canvas: {}
    children:
      - {name: Covered, Button: {}}
      - {name: Later, RectTransform: {position: [0, 200], size: 500}, Button: {}}
      - {name: Label, Text: {text: Hi}}
      - {name: Shrunk, scale: 0, Image: {}}
      - {name: Off, active: false, Image: {}}
      - {RectTransform: {anchor: top, size: 100}, RectClip: {}, children: [{RectTransform: {size: 5000}, Image: {}}]}
)");
    std::vector<std::string> names;
    for (const SceneObject* hit : Ui::HitTest(kMiddle)) names.push_back(hit->name);
    // Top wins by its canvas's sorting order, though it comes first in the text; within one canvas
    // the later sibling is on top. The world canvas, the label, the object scaled to nothing, the
    // inactive one and the image clipped away from the middle are not hit.
    EXPECT_THAT(names, ElementsAre("Top", "Later", "Covered"));
    // Later is hidden by Top only near its lower edge, as its own middle lies 200 units up.
    // Covered has both of them over its middle.
    EXPECT_THAT(Pressable(), ElementsAre("Later"));
}

constexpr std::string_view kPages = R"(
Canvas: {}
CanvasGroup: {}
PagedView: {content: Pages, pagination: Dots}
children:
  - name: Pages
    RectTransform: {anchor: stretch}
    children:
      - ScrollView: {content: List}
        children:
          - {name: List, RectTransform: {anchor: stretch-top, pivot: [0.5, 1], size: [0, 4000]}, Button: {}}
      - {name: Second, Button: {}}
      - {name: Third, Button: {}}
  - {name: Dots, PageDots: {}}
)";

// The drags run in sequence, each from the page where the last one ended. The first page's list is
// itself a button, as are the other pages, so every swipe starts on something that could be
// clicked.
TEST_F(UiInputTest, PagesSnapAfterADragOrAFlickAndNoCellIsClicked) {
    SceneObject& root = MakeUi(kPages);
    auto& view = root.RequireComponent<PagedView>();
    std::vector<int> changes;
    view.onPageChanged.Add([&](int page) { changes.push_back(page); });

    const struct {
        float pixels;
        int restFrames;
        int page;
    } drags[] = {{200, 0, 1}, {-100, 30, 1}, {-300, 30, 2}, {-60, 0, 3}, {-200, 0, 3}, {60, 0, 2}};
    for (const auto& drag : drags) {
        Drag(kMiddle, {drag.pixels, 0}, 4, drag.restFrames);
        // Gives the snap time to settle before the next drag begins.
        RunSeconds(1);
        EXPECT_EQ(view.CurrentPage(), drag.page) << drag.pixels;
    }
    // The three drags that end on the page they began on raise no event.
    EXPECT_THAT(changes, ElementsAre(2, 3, 2));
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_THAT(Pressable(), ElementsAre("Second"));
    EXPECT_EQ(view.pagination->count, 3);
    // The dots count from 0 and the pages from 1, so page 2 is position 1.
    EXPECT_EQ(view.pagination->position, 1);

    root.RequireComponent<CanvasGroup>().interactable = false;
    Drag(kMiddle, {-300, 0}, 4);
    // The same 300 pixels would have turned the page, but a locked group also stops dragging.
    EXPECT_EQ(view.CurrentPage(), 2);
}

TEST_F(UiInputTest, ASlipWithinTheDragThresholdStillClicks) {
    SceneObject& root = MakeUi(kPages);
    Drag(kMiddle, {8, 0}, 2);
    EXPECT_EQ(clicks.size(), 1u);
    // With the threshold lowered to 5 pixels, the same slip of 8 becomes a drag and no longer
    // clicks.
    root.AddComponent<EventSystem>().pixelDragThreshold = 5;
    Drag(kMiddle, {8, 0}, 2);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(UiInputTest, AListWithinAPageGlidesOnAndComesToRestWithinItsEnds) {
    const Ref<RectTransform> list = MakeUi(kPages).GetComponentInChildren<ScrollView>()->content;
    Drag(kMiddle, {0, 100}, 10);
    const float letGoAt = list->AnchoredPosition().y;
    // 100 pixels are 200 canvas units, and the list follows the finger closely but not to the
    // unit.
    EXPECT_NEAR(letGoAt, 200, 25);
    RunSeconds(3);
    EXPECT_GT(list->AnchoredPosition().y, letGoAt + 100);

    Drag(kMiddle, {0, 400}, 3);
    RunSeconds(4);
    // The end is reached when the list's bottom meets the screen's: 4000 units of list less 1920
    // of screen leave 2080. The strong flick must not leave it beyond that.
    EXPECT_NEAR(list->AnchoredPosition().y, 4000 - 1920, 0.01);
    EXPECT_THAT(clicks, IsEmpty());
}

}  // namespace
}  // namespace Engine
