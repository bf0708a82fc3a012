/*
 * Builds a small lantern object from YAML, steps the animator frame by frame and checks the poses,
 * states and events that come out. Build wraps a controller description in the object around it,
 * so the tests write only the controller. The expected values count on 60 frames to the second
 * unless a test sets frameSeconds. Lantern gives the animator fields to animate and methods to
 * call, one of which destroys its own object.
 */
#include "engine/animation/animator.h"

#include "engine/reflect/type_builder.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct Lantern final : Component {
    static void Describe(TypeBuilder<Lantern>& type) {
        type.Field("color", &Lantern::color)
            .Field("flashes", &Lantern::flashes)
            .Method("Flash", &Lantern::Flash)
            .Method("Break", &Lantern::Break);
    }

    void Flash() { ++flashes; }
    void Break() { Owner().Destroy(); }

    Color color = kWhite;
    int flashes = 0;
};

class AnimatorTest : public Testing::EngineTest {
protected:
    void Configure() override { Register<Lantern>(); }

    void Build(const std::string& controller) {
        root = &Make(
            "Lantern:\nchildren: [{name: Icon, at: [1, 2, 3], rotate: [0, 0, -10]}]\nAnimator:\n controller:\n  " +
            controller);
        animator = root->GetComponent<Animator>();
    }

    Transform& Icon() const { return root->Children()[0]->GetTransform(); }
    float Scale() const { return root->GetTransform().LocalScale().x; }
    std::string State(int layer = 0) const { return animator->CurrentState(layer).name; }

    Ref<SceneObject> root;
    Ref<Animator> animator;
};

// Shown sets nothing, so fading to it leads back to the authored pose: scale 1 and a z rotation of
// -10.
TEST_F(AnimatorTest, FadesBetweenPosesFromWhereverItIs) {
    Build(R"(bools: [Visible]
  states:
    Hidden: {when: not Visible, fade: 1, ease: Linear, set: {scale: 0, Icon/active: false, Icon/rotate.z: 10, Lantern.color.a: 0}}
    Shown: {when: Visible, fade: 1, ease: Linear})");
    EXPECT_EQ(Scale(), 0) << "before the first frame";

    animator->SetBool("Visible", true);
    root->GetComponent<Lantern>()->color.r = 0.25f;
    RunFrames(30);
    EXPECT_NEAR(Scale(), 0.5, 1e-4);
    EXPECT_NEAR(Icon().Up().y, 1, 1e-4) << "half way from 10 to -10 degrees";
    EXPECT_NEAR(root->GetComponent<Lantern>()->color.a, 0.5, 1e-4);
    EXPECT_EQ(root->GetComponent<Lantern>()->color.r, 0.25f) << "the other axes are left alone";

    animator->SetBool("Visible", false);
    RunFrames(30);
    // The new fade starts from the half-faded 0.5, and half of the way from there to 0 is 0.25.
    EXPECT_NEAR(Scale(), 0.25, 1e-4);
    // A flag has no halfway value: the icon stays active during the fade and goes off only at its
    // end.
    EXPECT_TRUE(Icon().Owner().IsActive());
    RunFrames(30);
    EXPECT_EQ(Scale(), 0);
    EXPECT_FALSE(Icon().Owner().IsActive());
}

// Calm stays true throughout, yet Idle does not cut Hop short. Hop plays to its end and its
// transition then leads back to Idle.
TEST_F(AnimatorTest, ATriggerPlaysItsStateThroughWhateverTheBoolsSay) {
    Build(R"(bools: [Calm]
  startTrue: [Calm]
  triggers: [Hop]
  layers:
    - Off:
      Idle: {when: Calm}
      Hop: {when: Hop, set: {Icon/at.y: {0: 0, 1 Linear: 8}}, transitions: [Idle]}
    - Still: {transitions: [{to: Grown, when: Hop, fade: 0.1}]}
      Grown: {set: {scale: 2}})");
    RunFrames();
    EXPECT_EQ(State(), "Idle");

    animator->SetTrigger("Hop");
    RunFrames(15);
    // 15 frames are 0.25 s, and a quarter of the linear way from 0 to 8 is 2.
    EXPECT_NEAR(Icon().LocalPosition().y, 2, 1e-3);
    EXPECT_EQ(Scale(), 2) << "both layers see the trigger";
    // That makes 62 frames, just past the one second that Hop lasts.
    RunFrames(47);
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(Icon().LocalPosition(), Vector3(1, 2, 3));
}

TEST_F(AnimatorTest, KeepsWhatItIsToldWhileInactiveAndStartsOver) {
    Build("{triggers: [Open, Close], states: {Shut: , Open: {when: Open}, Closing: {when: Close}}}");
    // Close is still pending when the object goes inactive and is forgotten, whereas Open arrives
    // during the inactive time and is kept. The animator starts over in Shut and then moves to
    // Open, not to Closing.
    animator->SetTrigger("Close");
    root->SetActive(false);
    animator->SetTrigger("Open");
    RunFrames();
    root->SetActive(true);
    EXPECT_EQ(State(), "Shut");
    RunFrames(3);
    EXPECT_EQ(State(), "Open");

    // Open is declared as a trigger, so setting it as a bool only warns.
    animator->SetBool("Open", true);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("no bool 'Open'")));
}

TEST_F(AnimatorTest, EventsComeOnceInEachLoopEvenInLongFrames) {
    Build("states: {Blink: {loop: true, length: 0.04, events: {0.01: Lantern.Flash}}}");
    // Four frames of 0.1 s cover ten loops of 0.04 s, so a single frame has to raise the event of
    // several loops.
    frameSeconds = 0.1;
    RunFrames(4);
    EXPECT_EQ(root->GetComponent<Lantern>()->flashes, 10);
}

TEST_F(AnimatorTest, AnEventMayDestroyTheObject) {
    // Break destroys the object while Flash is still waiting in the same list of calls and the
    // loop would go on.
    Build("states: {Go: {loop: true, set: {scale: {0: 1, 1: 2}}, events: {0.1: [Lantern.Break, Lantern.Flash]}}}");
    RunSeconds(0.5);
    EXPECT_FALSE(root);
}

TEST_F(AnimatorTest, AMistakeNamesItsLineAndField) {
    const std::pair<const char*, const char*> cases[] = {
        {"{set: {Lantern.colour: 1}}", "'Lantern.colour': Lantern has no such field"},
        {"{set: {Lantern.flashes: 1}}", "cannot be animated"},
        {"{set: {scale.w: 1}}", "no such axis"},
        {"{set: {Ikon/scale: 1}}", "'Ikon/scale': found no such Transform"},
        {"{set: {scale: {0 Wobbly: 1}}}", "expected a time"},
        {"{events: {1: Lantern.Dim}}", "no method 'Lantern.Dim'"},
        {"{when: Visible}", "'when': there is no parameter 'Visible'"},
        {"{transitions: [B]}", "there is no state 'B'"},
        {"{loop: true}", "needs a length"},
        {"{fades: 1}", "'fades'"},
    };
    for (const auto& [state, problem] : cases) {
        Log::Guard([&, text = state] { Build(std::string("states:\n    A: ") + text); });
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(".yaml:6"), HasSubstr(problem)))) << state;
    }
}

}  // namespace
}  // namespace Engine
