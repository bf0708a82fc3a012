// A frame of a rolling ball, and the making of a course. A frame's budget is 35 µs, and a course's 3 ms.

#include <benchmark/benchmark.h>

#include "engine/core/runtime.h"
#include "engine/geometry/mesh.h"
#include "engine/geometry/shapes.h"
#include "engine/geometry/track_shape.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace {

using namespace Engine;

const TrackShape kPlain{.path = {{.straight = 14}, {.corner = Turn::Right, .cut = 6}, {.straight = 10}}};
const TrackShape kWinding{.path = {{.straight = 14},
                                   {.loop = 4},
                                   {.bend = Turn::Left, .radius = 8, .bank = 15},
                                   {.ramp = 8, .rise = -2},
                                   {.straight = 10}}};

// Makes a new object for each call and returns the component, whose Owner() leads back to the
// object.
template <class T>
T& Add(Vector3 position) {
    SceneObject& object = SceneObject::Create("Piece");
    object.GetTransform().SetPosition(position);
    return object.AddComponent<T>();
}

SceneObject& AddTrack(const TrackShape& track) {
    auto& collider = Add<MeshCollider>({});
    collider.mesh = std::make_shared<Mesh>(Generate(track, MeshUse::Collision));
    collider.submeshBounciness = {0, 0.8f};
    return collider.Owner();
}

// Times both meshes of a course, the one for drawing and the one for collision, together with the
// frame that first meets the new collider. That frame lasts no time, so nothing has to move.
// Destroying the course in each pass keeps tracks from piling up in the shared runtime.
void MakeCourse(benchmark::State& state, const TrackShape& track) {
    Runtime runtime({});
    for (auto _ : state) {
        benchmark::DoNotOptimize(Generate(track, MeshUse::Drawing));
        SceneObject& course = AddTrack(track);
        runtime.RunFrame(0);
        course.Destroy();
    }
}

/// Shots of three seconds each, among twenty zones and as many pins as the argument says.
void RollBall(benchmark::State& state, const TrackShape& track) {
    Runtime runtime({});
    AddTrack(track);
    // Four columns 3 apart, each zone one further along: zone 7 is at (9, 0.5, 7). As triggers
    // they are there to be passed through.
    for (int i = 0; i < 20; ++i) Add<BoxCollider>({i % 4 * 3, 0.5f, i}).isTrigger = true;
    // The pins share one mesh, so it is generated once, outside the timed loop.
    const auto pinMesh = std::make_shared<Mesh>(Generate(CylinderShape{{}, 0.3f, 2}));
    std::vector<SceneObject*> pins;
    for (int i = 0; i < state.range(); ++i) {
        // The pins all start at the origin, but no frame runs before the loop has set them up.
        auto& pin = Add<MeshCollider>({});
        pin.mesh = pinMesh;
        pin.convex = true;
        pin.Owner().AddComponent<RigidBody>().mass = 0.3f;
        pins.push_back(&pin.Owner());
    }
    auto& ball = Add<SphereCollider>({}).Owner().AddComponent<RigidBody>();
    ball.drag = 0.2f;

    int frame = 0;
    for (auto _ : state) {
        // 180 frames of 1/60 s make the three seconds of a shot. Frame 0 also passes the test, so
        // the first shot is set up like the later ones.
        if (frame++ % 180 == 0) {
            ball.GetTransform().SetPosition({0, 0.5f, 2});
            ball.SetVelocity({1, 0, 36});
            for (int i = 0; SceneObject * pin : pins) {
                // Rows of four: pin 5 is at x = 5 % 4 - 1.5 = -0.5 and z = 8 + 5 / 4 = 9, as the
                // division drops the fraction.
                pin->GetTransform().SetPosition({i % 4 - 1.5f, 1, 8 + i / 4});
                // A pin that the ball knocked over has to stand upright again for the next shot.
                pin->GetTransform().SetRotation({});
                ++i;
            }
        }
        runtime.RunFrame(1.0 / 60);
    }
}

BENCHMARK_CAPTURE(MakeCourse, plain, kPlain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MakeCourse, winding, kWinding)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RollBall, plain, kPlain)->Arg(0)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RollBall, winding, kWinding)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
