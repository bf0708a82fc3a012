/*
 * Checks the helpers that depend on time, frames, the screen or the life of a listener. The tests
 * drive a simulated run: they start something, let seconds or frames pass, and compare the numbers
 * that callbacks put into noted. Since noted keeps the order of the calls, it shows both that a
 * callback ran and when. Tests that change the screen density restart the run before they look at
 * the result.
 */
#include "engine/scene/scene_object.h"
#include "engine/ui/event_system.h"
#include "shell/core/events/event_dispatcher.h"
#include "shell/core/events/listener_ref.h"
#include "shell/core/log/console_tag_enabler_object.h"
#include "shell/core/log/shell_log.h"
#include "shell/core/register_types.h"
#include "shell/core/utilities/device_detector.h"
#include "shell/core/utilities/exponential_back_off.h"
#include "shell/core/utilities/promise_extensions.h"
#include "support/engine_test.h"

namespace Dravix::Shell {
namespace {

using namespace Engine;
using namespace PromiseExtensions;
using testing::ElementsAre;
using testing::IsEmpty;

class UtilitiesTest : public Testing::EngineTest {
protected:
    void Configure() override { RegisterCoreTypes(); }

    // The callback holds this, so it must not run after the fixture is gone.
    auto Note() {
        return [this](int number) { noted.push_back(number); };
    }

    std::vector<int> noted;
};

TEST_F(UtilitiesTest, BackOffWaitsLongerEachTimeAndGivesUp) {
    ExponentialBackOff backOff(Note(), 2, 2, 3);
    EXPECT_FALSE(backOff.IsPending());
    backOff.Start();
    // The delay starts at 2 seconds and doubles to 4. Looking 0.1 seconds before and after the due
    // moment shows that the retry comes neither early nor late.
    for (double delay : {2, 4}) {
        const std::size_t attempts = noted.size();
        backOff.Failed();
        RunSeconds(delay - 0.1);
        EXPECT_EQ(noted.size(), attempts);
        RunSeconds(0.2);
        EXPECT_EQ(noted.size(), attempts + 1);
        EXPECT_TRUE(backOff.IsPending());
    }
    // Start made attempt 0 at once and the two retries were 1 and 2, so this third failure reaches
    // the limit of 3. Nothing more is called, though the delay has doubled again, from 4 to 8.
    backOff.Failed();
    RunSeconds(10);
    EXPECT_THAT(noted, ElementsAre(0, 1, 2));
    EXPECT_TRUE(backOff.HasFailed());
    EXPECT_EQ(backOff.CurrentDelay(), 8);
}

TEST_F(UtilitiesTest, AWaitingRetrySurvivesOnlySuccess) {
    auto backOff = std::make_unique<ExponentialBackOff>(Note(), 0.5f, 2);
    backOff->Failed();
    backOff->Failed();
    // Two failures in a row leave one retry waiting, which notes 2. Succeded does not call it off.
    backOff->Succeded();
    RunSeconds(2);
    backOff->Failed();
    // Reset does drop the waiting retry, and so does destroying the object below, which is why 2
    // remains the only number noted.
    backOff->Reset();
    RunSeconds(2);
    backOff->Failed();
    backOff.reset();
    RunSeconds(2);
    EXPECT_THAT(noted, ElementsAre(2));
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(UtilitiesTest, PromiseCallbacksWaitForTheNextUpdate) {
    const auto same = ThenInMainThread(Promise<int>::Resolved(1), Note());
    const auto next = ThenInMainThread(Promise<>::Resolved(), [] { return Promise<int>::Resolved(5); });
    const auto plain = ThenInMainThread(Promise<>::Resolved(), [this] { noted.push_back(2); });
    // This promise is resolved at once, although its callback waits for the next update like the
    // others.
    EXPECT_TRUE(FinallyInMainThread(Promise<int>::Resolved(0), [this] { noted.push_back(3); }).IsResolved());
    EXPECT_TRUE(noted.empty() && same.IsPending() && next.IsPending());
    RunFrames();
    EXPECT_THAT(noted, ElementsAre(1, 2, 3));
    // The callback from Note() returns nothing, so same keeps the value 1, while next takes on the
    // result of the promise that its callback returned.
    EXPECT_EQ(same.Result(), 1);
    EXPECT_EQ(next.Result(), 5);
    EXPECT_TRUE(plain.IsResolved());
}

TEST_F(UtilitiesTest, RejectionsArePassedOn) {
    const auto failed = Promise<int>::Rejected(std::range_error("lost ball"));
    // The rejection needs no frame to get through: Result() throws before any have been run.
    EXPECT_THROW(ThenInMainThread(failed, [](int) { return Promise<>::Resolved(); }).Result(), std::range_error);

    std::string heard;
    const auto hear = [&heard](const std::exception& error) { heard += error.what(); };
    EXPECT_EQ(CatchInMainThread(Promise<int>::Resolved(4), hear).Result(), 4);
    // Hearing an error does not settle it. After the callback has run, the returned promise is
    // rejected with the same error.
    const auto caught = CatchInMainThread(failed, hear);
    EXPECT_TRUE(caught.IsPending());
    RunFrames();
    EXPECT_EQ(heard, "lost ball");
    EXPECT_THROW(caught.Result(), std::range_error);
}

TEST_F(UtilitiesTest, TheFirstLookAtTheScreenTellsPhoneFromTablet) {
    using enum DeviceDetector::DEVICE_TYPE;
    // By its diagonal the first screen measures about 2203 / 480 = 4.6 inches and the second 2560
    // / 264 = 9.7. A density of 0 gives no size in inches, and the answer is then TABLET.
    for (const auto& [size, dpi, type] :
         {std::tuple{Vector2Int(1080, 1920), 480, PHONE}, std::tuple{Vector2Int(1536, 2048), 264, TABLET},
          std::tuple{Vector2Int(540, 960), 0, TABLET}}) {
        screenDpi = dpi;
        Restart();
        runtime->SetScreenSize(size);
        EXPECT_EQ(DeviceDetector::GetDeviceType(), type);
        // The answer is kept for the rest of the run, so a new size changes nothing. The Restart
        // in the next round is what lets the screen be judged again.
        runtime->SetScreenSize({100, 100});
        EXPECT_EQ(DeviceDetector::GetDeviceType(), type);
    }
}

TEST_F(UtilitiesTest, TheDragThresholdFollowsTheScreensDensity) {
    screenDpi = 320;
    Restart();
    SceneObject& object = Make("{EventSystem: {}, AdaptDpiDragThreshold: {}}");
    EXPECT_EQ(EventSystem::DragThreshold(), 26.0f);
    object.Destroy();
    EXPECT_EQ(EventSystem::DragThreshold(), std::nullopt);
}

TEST_F(UtilitiesTest, TheDispatcherCallsOnlyLiveListeners) {
    ShellLog::consoleTagEnablerObject().EnableTag(LogSource::Shell, true);
    EventDispatcher::Trigger("Putt");
    EXPECT_THAT(TakeInfos(),
                ElementsAre("[shell]: Event Putt triggered but there is no body to listen... \nPutt is very sad"));

    const auto plain = std::make_shared<ListenerRef>();
    auto& component = SceneObject::Create("Listener").AddComponent<ComponentListenerRef>();
    component.OnDisposeMethod = [this] { noted.push_back(-1); };
    // Both live handlers note 1 although each raises its value after noting it, so they do not
    // share one std::any.
    const auto hear = [this](std::any value) { noted.push_back(std::any_cast<int&>(value)++); };
    // Nothing else holds this listener once the call is over, and the dispatcher does not keep it
    // alive, so its handler never runs.
    EventDispatcher::AddHandler("Putt", std::make_shared<ListenerRef>(), hear);
    EventDispatcher::AddHandler("Putt", component.Listener(), hear);
    EventDispatcher::AddHandler("Putt", plain, hear);

    plain->Dispose();
    // Dispose(false) takes back the Dispose before it, so plain hears the next two events.
    plain->Dispose(false);
    EventDispatcher::Trigger("Putt", 1);
    component.Destroy();
    EventDispatcher::Trigger("Putt", 2);
    plain->Dispose();
    EventDispatcher::Trigger("Putt", 3);
    // Event 1 reaches the component and plain, destroying the component notes -1, event 2 reaches
    // plain alone, and event 3 reaches nobody.
    EXPECT_THAT(noted, ElementsAre(1, 1, -1, 2));
}

}  // namespace
}  // namespace Dravix::Shell
