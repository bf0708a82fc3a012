/*
 * Steps particle systems, trails and lines through a scene and checks what they draw. The first
 * fixture needs no picture: it asks the renderers for their vertices and compares counts and
 * positions. The second takes screenshots and reads pixels. Emission, motion and trails advance
 * with the frames, 60 to a second, so a scene has to be stepped after a change before its effect
 * can be seen.
 */
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/trail_renderer.h"
#include "support/drawing_test.h"

namespace Engine {
namespace {

using Testing::IsColor;

class EffectsTest : public Testing::EngineTest {
protected:
    /// The middles of the groups of `stride` vertices that the object and its descendants draw.
    static std::vector<Vector3> Drawn(const SceneObject& object, std::size_t stride = 4) {
        DrawList list;
        const View view{{0, 0, -10}, {}, {}, {}};
        for (Renderer* renderer : object.GetComponentsInChildren<Renderer>()) renderer->OnDraw(list, view);
        // The vertex count must be a multiple of `stride`, or the last index would run past the
        // end. Four vertices make one particle, two make one cross-section of a trail.
        std::vector<Vector3> middles(list.Vertices().size() / stride);
        for (std::size_t i = 0; i < list.Vertices().size(); ++i) {
            middles[i / stride] += list.Vertices()[i].position / static_cast<float>(stride);
        }
        return middles;
    }

    void Roll(SceneObject& object, int frames, float step) {
        for (int frame = 0; frame < frames; ++frame) {
            // Moving before the frame gives each frame exactly one step of the way.
            object.GetTransform().SetPosition(object.GetTransform().Position() + kRight * step);
            RunFrames();
        }
    }
};

TEST_F(EffectsTest, AnEffectPlaysAndStopsWithItsChildren) {
    SceneObject& effect = Make(R"(
ParticleSystem: {emission: {burst: 5}, lifetime: 9}
children: [{ParticleSystem: {emission: {perSecond: 30, endless: true}, lifetime: 9}}])");
    auto& system = effect.RequireComponent<ParticleSystem>();
    RunFrames(5);
    EXPECT_EQ(Drawn(effect).size(), 0);
    system.Play();
    // 21 frames are 0.35 seconds: at 30 particles per second the child has let out 10, and with
    // the burst of 5 that makes 15. The lifetime of 9 keeps them all until the end.
    RunFrames(21);
    system.Stop();
    RunFrames(20);
    EXPECT_EQ(Drawn(effect).size(), 15);
    system.Play();
    // One frame brings the second burst of 5, but is too short for another particle of the child:
    // 15 + 5 = 20.
    RunFrames();
    EXPECT_EQ(Drawn(effect).size(), 20);
    system.StopAndClear();
    RunFrames(5);
    EXPECT_EQ(Drawn(effect).size(), 0);
}

TEST_F(EffectsTest, ParticlesFallAndOnlyLocalOnesFollowTheirObject) {
    SceneObject& effect = Make(R"(
ParticleSystem: {playOnEnable: true, emission: {burst: 1}, lifetime: 9, motion: {speed: 10, gravity: 4}}
children:
  - ParticleSystem: {worldSpace: true, emission: {burst: 1}, lifetime: 9, motion: {speed: 10, gravity: 4, drag: 2}})");
    RunFrames();
    Roll(effect, 60, 0.1f);
    ASSERT_EQ(Drawn(effect).size(), 2);
    // After one second the height is 10 - 4 / 2 = 8, and the local particle has moved along with
    // its object by 60 * 0.1 = 6.
    EXPECT_LT(glm::distance(Drawn(effect)[0], Vector3(6, 8, 0)), 1e-3);
    // The particle in world space stays at x = 0. With drag 2 its height is 6 * (1 - e^-2) - 2 =
    // 3.188.
    EXPECT_LT(glm::distance(Drawn(effect)[1], Vector3(0, 3.188f, 0)), 1e-3);
}

TEST_F(EffectsTest, EmitsOverTheDistanceRolledButNotOverAJump) {
    SceneObject& ball = Make("ParticleSystem: {playOnEnable: true, emission: {endless: true, perUnit: 2}}");
    RunFrames();
    Roll(ball, 10, 0.5f);
    Roll(ball, 1, 30);
    // Ten steps of 0.5 at 2 particles per unit make 10. The jump of 30 would have added 60.
    EXPECT_EQ(Drawn(ball).size(), 10);
}

TEST_F(EffectsTest, DestroysItselfOnlyWhenItsChildrenHaveEndedToo) {
    const Ref<SceneObject> effect = &Make(R"(
ParticleSystem: {playOnEnable: true, destroyOnStop: true, emission: {burst: 1}, lifetime: 0.1}
children: [{ParticleSystem: {emission: {delay: 0.5, burst: 1}, lifetime: 0.5}}])");
    // The parent's particle is long gone, but the child's lives from 0.5 to 1 second, so the
    // object must outlast 0.9 and be gone at 1.1.
    RunSeconds(0.9);
    EXPECT_TRUE(effect);
    RunSeconds(0.2);
    EXPECT_FALSE(effect);
}

TEST_F(EffectsTest, ATrailReachesBackByItsTimeAndRunsOutAtRest) {
    SceneObject& ball = Make("TrailRenderer: {time: 0.125}");
    Roll(ball, 20, 1);
    EXPECT_NEAR(Drawn(ball, 2).front().x, 20, 1e-3);
    // 0.125 seconds are 7.5 frames of one unit each, so the tail lies between two recorded places,
    // at 20 - 7.5.
    EXPECT_NEAR(Drawn(ball, 2).back().x, 12.5, 1e-3);
    RunSeconds(0.2);
    EXPECT_TRUE(Drawn(ball, 2).empty());

    Roll(ball, 5, 1);
    ball.RequireComponent<TrailRenderer>().Clear();
    // After clearing, no strip may join the old place to the new one.
    Roll(ball, 1, 50);
    EXPECT_TRUE(Drawn(ball, 2).empty());
}

class DrawnEffectsTest : public Testing::DrawingTest {};

TEST_F(DrawnEffectsTest, ShapesAreCutOutAndLinesFaceTheEye) {
    Make("{at: [0, 0, -10], Camera: {orthographic: true, orthographicSize: 4.8, backgroundColor: [0, 0, 0]}}");
    Make(
        "ParticleSystem: {playOnEnable: true, emission: {burst: 1}, look: {shape: Ring, size: 2, colors: [[1, 0, "
        "0]]}}");
    Make("LineRenderer: {points: [[-2, 2, 0], [2, 2, 0]], color: [0, 1, 0]}");
    RunFrames();
    const Bitmap picture = Graphics::Screenshot();
    // The view is 9.6 units high on 960 pixels, so a unit is 100 pixels and rows count upwards.
    // This is the hole of the ring, the next pixel lies 0.8 from its middle, and the last is on
    // the line at height 2.
    EXPECT_THAT(picture.Pixel(270, 480), IsColor(kBlack));
    EXPECT_THAT(picture.Pixel(350, 480), IsColor({1, 0, 0}));
    EXPECT_THAT(picture.Pixel(270, 680), IsColor({0, 1, 0}));
}

TEST_F(DrawnEffectsTest, EachOfTheGamesBurstsShowsAndThenLeavesNothing) {
    Make("{at: [0, 18, -24], rotate: [37, 0, 0], Camera: {backgroundColor: [0, 0, 0]}}");
    const Bitmap empty = Graphics::Screenshot();
    for (const std::string name : {"confetti", "splash", "star_burst", "coin_burst"}) {
        Template<ParticleSystem>("templates/effects/" + name).Instantiate().Play();
        RunSeconds(0.3);
        EXPECT_FALSE(Graphics::Screenshot() == empty) << name;
        RunSeconds(3);
        // Equality with the empty picture means that not one pixel is left, which also gives the
        // next burst a clean start.
        EXPECT_TRUE(Graphics::Screenshot() == empty) << name;
    }
}

}  // namespace
}  // namespace Engine
