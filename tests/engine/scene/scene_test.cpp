/*
 * Checks the order in which components hear of waking, frames, focus and destruction, and that
 * objects may vanish in the middle of it. Probes write lines into a Script kept per run, and Heard
 * empties that list, so an expectation covers just what came since the previous call. When plants
 * a reaction that runs inside a callback, which lets a test destroy objects or throw at an exact
 * moment. The later tests turn to transforms under moving parents and to what survives a scene
 * load.
 */
#include "engine/reflect/type_builder.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What the probes of a run have heard, and what they do when they hear it.
struct Script {
    // Each line is the object's name, a space and the event, such as "A wake"; the keys of
    // reactions have the same form.
    std::vector<std::string> heard;
    std::map<std::string, std::function<void(Component&)>> reactions;
    Event<> ping;
};

class Probe final : public Component {
public:
    // Waits before its first note, so starting the routine logs nothing by itself. The loop has no
    // end of its own and runs until the routine is stopped from outside.
    Routine Tick() {
        for (;;) {
            co_await NextFrame();
            Note("tick");
        }
    }

private:
    void Note(const std::string& what) {
        Script& script = PerRun<Script>();
        // Logged before the reaction runs, so a callback that destroys its object or throws is
        // still heard.
        script.heard.push_back(Name() + " " + what);
        // Taking the entry out first makes a reaction run once, even if it causes further notes,
        // and the extracted node keeps the function alive while it runs.
        if (const auto reaction = script.reactions.extract(script.heard.back())) reaction.mapped()(*this);
    }

    void OnWake() override { Note("wake"); }
    void OnEnable() override {
        // Subscribes anew on each enabling. Nothing here unsubscribes, as the tests expect
        // disabling to end the subscription.
        Listen(PerRun<Script>().ping, [this] { Note("ping"); });
        Note("enable");
    }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }
};

class SceneTest : public Testing::EngineTest {
protected:
    void Configure() override { Register<Probe>(); }
    static std::vector<std::string> Heard() { return std::exchange(PerRun<Script>().heard, {}); }
    // A second reaction to the same line replaces the first, and one whose line is never heard
    // stays in the map.
    static void When(const std::string& heard, std::function<void(Component&)> reaction) {
        PerRun<Script>().reactions[heard] = std::move(reaction);
    }
    SceneObject& MakePair() { return Make("{name: A, Probe: , children: [{name: B, Probe: }]}"); }
};

TEST_F(SceneTest, CallbacksComeInOneOrder) {
    SceneObject& a = MakePair();
    EXPECT_THAT(Heard(), ElementsAre("A wake", "B wake", "A enable", "B enable"));

    a.RequireComponent<Probe>().StartRoutine(a.RequireComponent<Probe>().Tick());
    RunFrames();
    // This frame holds two physics steps, so "step" comes twice for each probe before the single
    // update. The routine resumes between the updates and the late updates.
    EXPECT_THAT(Heard(), ElementsAre("A start", "B start", "A step", "B step", "A step", "B step", "A update",
                                     "B update", "A tick", "A late", "B late"));

    a.Children()[0]->SetActive(false);
    runtime->SetFocus(false);
    // Repeats the state already set, and must not bring a second "A blur" or "A pause".
    runtime->SetFocus(false);
    runtime->Quit();
    // B was deactivated, so it hears nothing of focus, pause or quitting, yet it is still
    // destroyed, without a second "B disable".
    EXPECT_THAT(Heard(),
                ElementsAre("B disable", "A blur", "A pause", "A quit", "A disable", "A destroy", "B destroy"));
}

TEST_F(SceneTest, ListenersEndOnDisablingAndRoutinesOnDeactivating) {
    auto& probe = Make("{name: A, Probe: }").RequireComponent<Probe>();
    const RoutineHandle routine = probe.StartRoutine(probe.Tick());
    probe.SetEnabled(false);
    Heard();
    PerRun<Script>().ping.Raise();
    RunFrames();
    // The ping is lost on the disabled probe, but its routine goes on: routines hang on the object
    // being active, not on the component being enabled.
    EXPECT_THAT(Heard(), ElementsAre("A tick"));

    probe.Owner().SetActive(false);
    EXPECT_FALSE(routine.IsRunning());
    // Starting a routine on an inactive object does not throw; it gives a handle that is not
    // running and reports one error.
    EXPECT_FALSE(probe.StartRoutine(probe.Tick()).IsRunning());
    EXPECT_EQ(TakeErrors().size(), 1u);

    // Enabling under an inactive object is silent. "A enable" comes once, when the object is
    // activated too.
    probe.SetEnabled(true);
    probe.Owner().SetActive(true);
    PerRun<Script>().ping.Raise();
    EXPECT_THAT(Heard(), ElementsAre("A enable", "A ping"));
}

TEST_F(SceneTest, AnObjectCanDestroyItselfOrItsParentFromAnyCallback) {
    for (const char* moment : {"A wake", "B wake", "A enable", "B enable", "A start", "B step", "A update", "B tick",
                               "B late", "A ping", "B disable", "A disable", "B destroy"}) {
        SCOPED_TRACE(moment);
        // Destroys the parent if there is one, otherwise the object itself, so A goes whichever
        // probe reacts.
        When(moment,
             [](Component& probe) { (probe.Owner().Parent() ? *probe.Owner().Parent() : probe.Owner()).Destroy(); });
        // For the wake and enable moments A is already gone when MakePair returns, hence the tests
        // of the reference from here on.
        const Ref<SceneObject> a = &MakePair();
        if (a) {
            auto& b = a->Children()[0]->RequireComponent<Probe>();
            b.StartRoutine(b.Tick());
        }
        RunFrames();
        PerRun<Script>().ping.Raise();
        // Brings about "B disable" and "B destroy" for the rounds that wait for them; the next
        // line does so for "A disable".
        if (a) a->Children()[0]->Destroy();
        if (a) a->SetActive(false);
        EXPECT_FALSE(a);
        EXPECT_THROW(a->SetActive(true), NullReferenceError);

        const std::vector<std::string> heard = Heard();
        for (const std::string name : {"A", "B"}) {
            const auto count = [&](const char* what) { return std::count(heard.begin(), heard.end(), name + what); };
            // Callbacks must pair up: a probe destroyed before it woke hears no "destroy", and one
            // that was enabled hears "disable" exactly as often.
            EXPECT_EQ(count(" destroy"), count(" wake"));
            EXPECT_EQ(count(" disable"), count(" enable"));
        }
        RunFrames(2);
        PerRun<Script>().ping.Raise();
        EXPECT_THAT(Heard(), IsEmpty());
    }
}

TEST_F(SceneTest, ACallbackThatThrowsCostsNoOtherItsTurn) {
    MakePair();
    When("A update", [](Component&) { throw std::runtime_error("oops"); });
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre("oops"));
    EXPECT_THAT(Heard(), testing::IsSupersetOf({"B update", "A late"}));
}

TEST_F(SceneTest, TransformsFollowTheirParents) {
    SceneObject& parent = Make("{at: [10, 0, 0], rotate: [0, 90, 0], scale: 2, children: [{at: [0, 0, 1]}]}");
    Transform& child = parent.Children()[0]->GetTransform();
    // The child's offset (0, 0, 1) is doubled by the scale and turned from z to x by the 90
    // degrees, so 10 + 2 gives x = 12.
    EXPECT_LT(glm::distance(child.Position(), Vector3(12, 0, 0)), 1e-4f);

    const auto version = child.Version();
    parent.GetTransform().SetPosition({0, 5, 0});
    // The version also changes when only a parent has moved, so it can tell that a cached world
    // position is stale.
    EXPECT_NE(child.Version(), version);
    child.SetPosition({1, 2, 3});
    // Leaving the parent keeps the pose in the world: the local values take over the position, the
    // turn and the scale of 2.
    child.Owner().SetParent(nullptr);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vector3(1, 2, 3)), 1e-4f);
    EXPECT_LT(glm::distance(child.Forward(), kRight), 1e-4f);
    EXPECT_EQ(child.LocalScale(), Vector3(2));
    EXPECT_THROW(parent.SetParent(&SceneObject::Create("Below", &parent)), std::invalid_argument);
}

TEST_F(SceneTest, LoadingReplacesAllButWhatIsKept) {
    WriteContent("scenes/one.yaml", "[{name: A, Probe: }, {name: B, Probe: }]");
    WriteContent("scenes/extra.yaml", "[{name: C}]");
    WriteContent("scenes/broken.yaml", "[{Nonsense: }]");
    const Ref<Scene> first = &Scenes::Load("one");
    first->Roots()[1]->KeepAcrossScenes();
    Scenes::Merge(Scenes::LoadAdditive("extra"), *first);
    EXPECT_EQ(first->Roots().back()->name, "C");
    // A load that fails leaves the current scene standing; the reload below still finds A there to
    // destroy.
    EXPECT_THROW(Scenes::Load("broken"), ContentError);
    Heard();

    Scenes::Load(Scenes::Active().Name());
    EXPECT_FALSE(first);
    // The kept B hears nothing. The "B wake" belongs to the new B, which the file brings again.
    EXPECT_THAT(Heard(), ElementsAre("A disable", "A destroy", "A wake", "B wake", "A enable", "B enable"));
    // The kept B and the new A and B; C had been merged into the old scene and went with it.
    EXPECT_EQ(Scenes::Roots().size(), 3u);
}

}  // namespace
}  // namespace Engine
