/*
 * Drives the console's object inspector with typed text and taps, then checks both the screen and
 * the component behind it. Kettle supplies the awkward cases, such as a getter that throws and a
 * setter that edits must not reach. The fixture puts it on an object named Tea and opens the
 * object list, which Inspect narrows by a search before it opens one row. The last test drags that
 * list on the plain console fixture.
 */
#include "devconsole/console_test.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/modes/game_mode_manager.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace testing;

struct Machine : Component {
    static void Describe(TypeBuilder<Machine>& type) { type.Field("serial", &Machine::serial); }

    unsigned serial = 1;
};

// The methods are registered out of order and in mixed case, so the sorted list in the inspector
// differs from the order here. SetLevel takes a parameter and so stays out of that list.
struct Kettle final : Machine {
    static void Describe(TypeBuilder<Kettle>& type) {
        type.Base<Machine>()
            .Property("Level", &Kettle::Level, &Kettle::SetLevel)
            .Property("Broken", &Kettle::Burst)
            .Field("heat", &Kettle::heat, Access::NonPublic)
            .Field("on", &Kettle::on)
            .Field("brand", &Kettle::brand)
            .Field("spout", &Kettle::spout)
            .Method("aFill", &Kettle::Fill)
            .Method("SetLevel", &Kettle::SetLevel)
            .Method("ZLevel", &Kettle::Level)
            .Method("Cups", &Kettle::Cups)
            .Method("Burst", &Kettle::Burst, Access::NonPublic)
            .Method("Song", &Kettle::Song);
    }

    int Level() const { return level; }
    void SetLevel(int value) { level = value; }
    void Fill() { ++level; }
    std::vector<int> Cups() const { return {1, 2}; }
    int Burst() const { throw std::runtime_error("It burst"); }
    static std::string Song() { return "la\nla"; }

    int level = 3;
    float heat = 20;
    bool on = false;
    std::string brand = "Tin";
    Engine::Ref<SceneObject> spout;
};

class InspectorTest : public ConsoleTest {
protected:
    void SetUp() override {
        options.screenSize = {540, 2000};  // So that every row is in sight.
        Start();
        Register<Kettle>();
        kettle = &SceneObject::Create("Tea").AddComponent<Kettle>();
        Choose("Inspect Scene Object");
    }

    void Inspect(const std::string& search, std::string_view object) {
        TypeInto("Search", search);
        TapRow(object);
    }

    Engine::Ref<Kettle> kettle;
};

TEST_F(InspectorTest, EditsReachFieldsButNotPropertiesAndBadTextChangesNothing) {
    Inspect("kETT", "Tea");
    TapRow("Kettle Variables");
    EXPECT_THAT(Texts(), IsSupersetOf({" Broken = It burst", "Ref<SceneObject> spout = null"}));
    // Only 99.5 gets through: 1e is unfinished and 1e99 is beyond the range of a float, so the
    // earlier value stays.
    for (const char* text : {"99.5", "1e", "1e99"}) TypeInto("heat", text);
    TypeInto("brand", "Copper");
    // Level has a setter, yet the typed 8 does not reach it, and level is still 3 below.
    TypeInto("Level", "8");
    TapRow("on");
    EXPECT_EQ(kettle->heat, 99.5f);
    EXPECT_EQ(kettle->brand, "Copper");
    EXPECT_EQ(kettle->level, 3);
    EXPECT_TRUE(kettle->on);

    EXPECT_FALSE(CanPress("Machine Variables"));
    TapRow("Show base classes");
    EXPECT_FALSE(CanPress("Component Variables"));
    TapRow("Machine Variables");
    // An unsigned field refuses -1 instead of wrapping it round, so 12 remains.
    for (const char* text : {"12", "-1"}) TypeInto("serial", text);
    EXPECT_EQ(kettle->serial, 12u);
}

TEST_F(InspectorTest, MethodsWithoutParametersAreListedInOrderAndLogTheirResults) {
    Inspect("Tea", "Tea");
    TapRow("Kettle Methods");
    std::vector<std::string> methods = Buttons();
    std::erase_if(methods, [](const std::string& label) { return !label.ends_with(")"); });
    // Public instance methods come first, then the non-public one, then the static one. Within a
    // group capitals sort before small letters, which puts ZLevel ahead of aFill.
    ASSERT_THAT(methods, ElementsAre("public List<Int32> Cups()", "public Int32 ZLevel()", "public Void aFill()",
                                     "Int32 Burst()", "public static String Song()"));

    std::vector<std::string> lines;
    const ListenerId listener = Log::Stream().Add([&lines](const LogLine& line) { lines.push_back(line.text); });
    for (const std::string& method : methods) TapRow(method);
    Log::Stream().Remove(listener);
    // Five taps give four lines, as the void aFill logs nothing. It runs after ZLevel, which
    // therefore still reports 3 while level ends at 4.
    EXPECT_THAT(lines, ElementsAre("Invoking: public List<Int32> Cups()\n\t", "Invoking: public Int32 ZLevel()\n\t3",
                                   HasSubstr("It burst"), "Invoking: public static String Song()\n\tla\n\tla"));
    EXPECT_EQ(kettle->level, 4);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(InspectorTest, AnObjectMayGoWhileItIsInspectedOrListed) {
    Inspect("Kettle", "Tea");
    kettle->Owner().Destroy();
    RunFrames();
    EXPECT_THAT(Texts(), Contains("This object has been destroyed."));
    TapRow("Back");
    // Tapping the row of the destroyed object must leave the list open, with that row gone
    // afterwards.
    TapRow("Tea");
    EXPECT_TRUE(CanPress("Search"));
    EXPECT_FALSE(CanPress("Tea"));
}

TEST_F(InspectorTest, EditsTheGamesOwnComponents) {
    Inspect("GameModeManager", Game::GameModeManager::Instance()->Name());
    TapRow("GameModeManager Variables");
    TypeInto("unlockBoosterLevel", "2");
    EXPECT_EQ(Game::GameModeManager::Instance()->unlockBoosterLevel, 2);
}

// Built on the base fixture, so it calls Start itself and does without the tall screen. Search
// scrolls out of reach while the heading stays.
TEST_F(ConsoleTest, AListScrollsUnderTheFinger) {
    Start();
    Choose("Inspect Scene Object");
    Drag({100, 200}, {100, 600}, 10);
    EXPECT_FALSE(CanPress("Search"));
    EXPECT_THAT(Texts(), Contains("Scene objects"));
}

}  // namespace
}  // namespace Testing
