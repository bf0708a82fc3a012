/*
 * Writes small YAML files into a content folder, loads them as objects and assets, and checks the
 * result or the error message. Gadget is the component that the files fill in: its fields cover
 * numbers, lists, references, assets, templates and event bindings, and Paint is the asset it
 * refers to. Templates are read when a file uses them, and fields given beside the use replace the
 * template's own. The long table of mistakes pins down that a wrong file throws one error with its
 * place and leaves no object behind.
 */
#include "engine/content/content_files.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

enum class Mood { Calm, Wild = 5 };
EnumNames<Mood> NamesOf(Mood) {
    // Wild is listed with its value, as that is 5 and not its position in the list.
    return {"Calm", {"Wild", Mood::Wild}};
}

struct Paint : Asset {
    static void Describe(TypeBuilder<Paint>& type) {
        type.Field("color", &Paint::color).Field("coats", &Paint::coats).Field("under", &Paint::under);
    }
    Color color;
    int coats = 1;
    // An asset can refer to another of its own type, which also lets a file name itself by
    // mistake, as loop.yaml does below.
    std::shared_ptr<Paint> under;
};

struct Stop {
    static void Describe(TypeBuilder<Stop>& type) { type.Field("at", &Stop::at).Field("mood", &Stop::mood); }
    Ref<Transform> at;
    Mood mood{};
};

struct Gadget final : Component {
    static void Describe(TypeBuilder<Gadget>& type) {
        type.Field("speed", &Gadget::speed)
            .Field("count", &Gadget::count)
            .Field("stops", &Gadget::stops)
            .Field("friend", &Gadget::other)
            .Field("paint", &Gadget::paint)
            .Field("spawn", &Gadget::spawn)
            .Field("onHit", &Gadget::onHit)
            .Method("Add", &Gadget::Add)
            .Method("Double", &Gadget::Double)
            .AfterLoad([](const Gadget& gadget) {
                if (gadget.speed < 0) throw std::range_error("the speed is negative");
            });
    }
    void Add(int amount) { count += amount; }
    void Double() { count *= 2; }

    float speed = 1;
    int count = 0;
    std::vector<Stop> stops;
    Ref<Gadget> other;
    std::shared_ptr<Paint> paint;
    Template<Gadget> spawn;
    Event<int> onHit;
};

class ContentTest : public Testing::EngineTest {
protected:
    void Configure() override { Register<Gadget, Paint>(); }
};

TEST_F(ContentTest, AFileChangesTheTemplateThatItUses) {
    WriteContent("cart.yaml", R"(
at: [1, 2, 3]
Gadget: {speed: 2, count: 3, stops: [{at: Wheel, mood: Wild}]}
children: [{name: Axle, children: [{name: Wheel}]}]
)");
    SceneObject& yard = Make(R"(
layer: BallOnSurface
children:
  - use: cart
  - use: cart
    name: Fast
    Gadget: {speed: 9, friend: cart}
    override: {Axle/Wheel: {scale: 4, tag: Ball}}
    children: [{Gadget: {enabled: false}, active: false}]
)");
    // The third gadget sits on an inactive object, so the search has to include inactive ones. The
    // order is the plain cart, the cart named Fast, then the child that was added to Fast.
    const std::vector<Gadget*> gadgets = yard.GetComponentsInChildren<Gadget>(Search::IncludeInactive);
    ASSERT_EQ(gadgets.size(), 3u);
    const Gadget& fast = *gadgets[1];
    EXPECT_EQ(fast.speed, 9);
    // Fast gives a speed of its own, but count comes from the template.
    EXPECT_EQ(fast.count, 3);
    // The name 'cart' in the friend field leads to the first cart, which took its name from the
    // template.
    EXPECT_EQ(fast.other, gadgets[0]);
    EXPECT_EQ(fast.GetTransform().Position(), Vector3(1, 2, 3));
    EXPECT_EQ(fast.stops.at(0).mood, Mood::Wild);

    // Each cart finds its own wheel.
    EXPECT_EQ(gadgets[0]->stops.at(0).at->LocalScale(), Vector3(1));
    EXPECT_EQ(fast.stops.at(0).at->LocalScale(), Vector3(4));
    EXPECT_EQ(fast.stops.at(0).at->Owner().tag, "Ball");
    // The wheel names no layer and takes that of the yard, through the cart and the axle.
    EXPECT_EQ(fast.stops.at(0).at->Owner().layer, Layer::Named("BallOnSurface"));
    // An object without a name is called after its component.
    EXPECT_EQ(gadgets[2]->Name(), "Gadget");
    EXPECT_FALSE(gadgets[2]->Enabled() || gadgets[2]->Owner().IsActive());
}

TEST_F(ContentTest, BindingsCallMethodsUntilTheirTargetGoes) {
    SceneObject& root = Make(R"(
Gadget:
  onHit: [Gadget.Add, Gadget.Double, {call: Gadget.Add, on: Far, with: 100}]
children: [{name: Far, Gadget: }]
)");
    const auto gadgets = root.GetComponentsInChildren<Gadget>();
    // The bindings run in their order: 0 + 3 = 3, doubled to 6. Add takes the raised value, Double
    // ignores it, and the binding on Far passes its fixed 100 instead.
    gadgets[0]->onHit.Raise(3);
    EXPECT_EQ(gadgets[0]->count, 6);
    EXPECT_EQ(gadgets[1]->count, 100);
    gadgets[1]->Owner().Destroy();
    gadgets[0]->onHit.Raise(1);
    EXPECT_EQ(gadgets[1]->count, 100);
}

TEST_F(ContentTest, AssetsAreSharedByPathAndCopiedByUse) {
    WriteContent("resources/red.yaml", "Paint: {color: '#ff000080', coats: 2}");
    const auto paint = [this](const std::string& value) {
        return Make("Gadget: {paint: " + value + "}").RequireComponent<Gadget>().paint;
    };
    const auto red = Resources::Load<Paint>("red");
    EXPECT_EQ(red->color, (Color{1, 0, 0, 128.0f / 255}));
    // The same pointer, not an equal copy: a resource that is named by its path is loaded once and
    // shared.
    EXPECT_EQ(paint("red"), red);
    // Adding fields to a use makes a separate copy, so the shared asset still has 2 coats
    // afterwards.
    EXPECT_EQ(paint("{use: red, coats: 5}")->color, red->color);
    EXPECT_EQ(red->coats, 2);
    // Without a type name the asset takes the type of the field. The next line names the type
    // itself, and a colour of three numbers gets alpha 1.
    EXPECT_EQ(paint("{coats: 7}")->coats, 7);
    EXPECT_EQ(paint("{Paint: {color: [0, 1, 0]}}")->color, (Color{0, 1, 0, 1}));

    EXPECT_EQ(Resources::Load<Paint>("missing"), nullptr);
    // The file exists but holds a Paint, and asking for another type gives null, just as a missing
    // file does.
    EXPECT_EQ(Resources::Load<SceneSettings>("red"), nullptr);
    // Both paths lead to a file that exists. They are refused because one climbs with dots and the
    // other is absolute.
    EXPECT_FALSE(ContentFiles::Find("resources/../resources/red.yaml"));
    EXPECT_FALSE(ContentFiles::Find((contentFolder.Path() / "resources/red.yaml").string()));
}

TEST_F(ContentTest, AMistakeIsOneErrorWithFileLineAndField) {
    WriteContent("resources/loop.yaml", "Paint:\n  under: loop");
    WriteContent("ring.yaml", "children:\n  - use: ring");
    const struct {
        const char* secondLine;
        const char* problem;
        const char* place = nullptr;
    } cases[] = {
        {"Gadget: {speed: [}", "illegal flow end"},
        {"Gizmo: {}", "object 'Cup', field 'Gizmo': there is no such type"},
        {"Paint: {}", "field 'Paint': it is no Engine.Component"},
        {"colour: red", "field 'colour': an object has no such field"},
        {"name: Twice", "field 'name': it is given twice"},
        {"tag: Bal", "field 'tag': there is no tag 'Bal'"},
        {"layer: Sky", "field 'layer': there is no layer 'Sky'"},
        {"at: [1, 2]", "field 'at': expected 3 numbers"},
        {"use: nothing", "field 'use': there is no template 'nothing'"},
        {"override: {Lid: {}}", "field 'Lid': there is no such object"},
        {"Gadget: {sped: 1}", "object 'Cup', field 'sped': Gadget has no such field"},
        {"Gadget: {speed: fast}", "field 'speed': expected a number"},
        {"Gadget: {speed: nan}", "field 'speed': expected a number"},
        {"Gadget: {speed: -1}", "field 'Gadget': the speed is negative"},
        {"Gadget: {count: 1.5}", "field 'count': expected a whole number"},
        {"Gadget: {count: 3000000000}", "field 'count': expected a number from"},
        {"Gadget: {stops: [{mood: Sad}]}", "field 'mood': expected one of Calm Wild"},
        {"Gadget: {friend: Nobody}", "called 'Nobody'"},
        {"Gadget: {paint: blue}", "field 'paint': there is no resource 'blue'"},
        {"Gadget: {paint: Engine/SceneSettings}", "field 'paint': expected a Paint"},
        {"Gadget: {spawn: nothing}", "field 'spawn': there is no template 'nothing'"},
        {"Gadget: {onHit: Gadget.Triple}", "field 'onHit': there is no method 'Gadget.Triple'"},
        {"Gadget: {onHit: SceneObject.SetActive}", "does not take this event's arguments"},
        {"Gadget: {paint: loop}", "uses itself", "resources/loop.yaml:"},
        {"use: ring", "field 'use': the template 'ring' uses itself", "ring.yaml:2:"},
    };
    int number = 0;
    for (const auto& [secondLine, problem, place] : cases) {
        SCOPED_TRACE(secondLine);
        // Each case gets a file name of its own, so it cannot meet the content of an earlier one.
        const std::string file = "case" + std::to_string(++number);
        WriteContent(file + ".yaml", std::string("name: Cup\n") + secondLine);
        EXPECT_THAT([&] { Template<>(file).Instantiate(); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(StartsWith(place ? place : file + ".yaml:2:"), HasSubstr(problem))));
        // Nothing half built may stay in the scene after a failure.
        EXPECT_THAT(Scenes::Roots(), IsEmpty());
    }
}

TEST_F(ContentTest, AnInstanceIsPlacedAndMustCarryItsComponent) {
    WriteContent("plain.yaml", "at: [1, 0, 0]");
    SceneObject& parent = Make("at: [0, 5, 0]");
    // Without a position the template's own is taken as local to the parent: (1, 0, 0) under (0,
    // 5, 0) gives (1, 5, 0). A position that is passed in, as on the next line, counts in world
    // space.
    EXPECT_EQ(Template<>("plain").Instantiate({.parent = &parent}).GetTransform().Position(), Vector3(1, 5, 0));
    EXPECT_EQ(Template<>("plain").Instantiate({&parent, Vector3(7)}).GetTransform().Position(), Vector3(7));
    // The template has no Gadget, so the typed Instantiate throws, and the check of the roots
    // shows that its object did not stay behind.
    EXPECT_THROW(Template<Gadget>("plain").Instantiate(), NullReferenceError);
    EXPECT_THAT(Scenes::Roots(), ElementsAre(&parent));
}

}  // namespace
}  // namespace Engine
