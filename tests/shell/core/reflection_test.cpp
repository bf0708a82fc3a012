/*
 * Checks lookup of members, values and types through the engine's reflection. Small types describe
 * themselves in a static Describe, the fixture registers two of them, and the tests then reach
 * their members by name through Reflect. Reads and writes on a reflected object go to the live
 * putter, while ClassFieldsData holds a snapshot of one value with its type. Problems surface
 * either as exceptions or as logged errors, which the tests collect with TakeErrors.
 */
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "shell/core/reflection/introspection_extensions.h"
#include "shell/core/reflection/types_getter.h"
#include "support/engine_test.h"

namespace Dravix::Shell {
namespace {

using namespace Engine;
using namespace IntrospectionExtensions;
using namespace TypesGetter;
using testing::ElementsAre;

// The parameter is used nowhere in the body. It exists so that Item<int> and Item<bool> are
// different types made from one template, which the searches by base need. The pure virtual Use
// keeps Item itself from being created.
template <class Material>
struct Item {
    static void Describe(TypeBuilder<Item>& type) {
        type.Field("price", &Item::price).Field("secret", &Item::secret, Access::NonPublic).Method("Use", &Item::Use);
    }
    virtual ~Item() = default;
    virtual void Use() = 0;

    int price = 5;
    bool secret = true;
};

struct Putter : Item<int> {
    // The listings follow the order of these calls, so moving a line changes what the tests
    // expect. "Broken" throws when read, to show that one bad property does not spoil a listing.
    static void Describe(TypeBuilder<Putter>& type) {
        type.Base<Item<int>>()
            .Field("tags", &Putter::tags)
            .Field("owner", &Putter::owner)
            .Field("length", &Putter::length)
            .Property("Broken", [](Putter&) -> int { throw std::runtime_error("unreadable"); })
            .Property("Label", &Putter::label, [](Putter& self, std::string text) { self.label = std::move(text); })
            .Method("Count", &Putter::Count);
    }
    static int Count() { return 1; }
    void Use() override {}

    std::vector<std::string> tags;
    Ref<SceneObject> owner;
    std::optional<float> length;
    std::string label = "new";
};

// Describes nothing but its base, so what is found on it comes from further up, two levels away
// from Item<int>.
struct GoldPutter final : Putter {
    static void Describe(TypeBuilder<GoldPutter>& type) { type.Base<Putter>(); }
};

std::vector<std::string> Texts(const std::vector<ClassFieldsData>& snapshots) {
    std::vector<std::string> texts;
    for (const ClassFieldsData& snapshot : snapshots) texts.push_back(snapshot.ToString());
    return texts;
}

// The framework builds a new fixture for each test, so a putter changed by one test is back at its
// defaults in the next.
class ReflectionTest : public Testing::EngineTest {
protected:
    void Configure() override { Register<Putter, GoldPutter>(); }

    Putter putter;
};

TEST_F(ReflectionTest, ListsMembersLevelByLevel) {
    const Reflected object = Reflect(putter);
    // Set after Reflect on purpose: the listing shows Mia, so the reflected object refers to the
    // putter and holds no copy.
    putter.owner = &SceneObject::Create("Mia");
    // price comes twice because the walk lists each level with what it inherits: once for Putter
    // and once more for Item<int>.
    EXPECT_THAT(Texts(GetAllFields(object, {}, {"tags"})),
                ElementsAre("Ref<SceneObject> owner = Mia (Engine.SceneObject)", "optional<Single> length = null",
                            "Int32 price = 5", "Int32 price = 5"));
    // With declaredOnly a level lists just its own members, so price appears once. secret shows up
    // because nonPublic is asked for.
    EXPECT_THAT(Texts(GetAllFields(object, {.nonPublic = true, .declaredOnly = true}, {"tags", "owner", "length"})),
                ElementsAre("Int32 price = 5", "Boolean secret = True"));
    // The throwing getter is skipped and its message goes to the error log, which has to be
    // emptied here.
    EXPECT_THAT(Texts(GetAllProperties(object)), ElementsAre("String Label = new"));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("unreadable")));
    EXPECT_THAT(GetAllMethods(object, {.instance = false, .isStatic = true}),
                ElementsAre(GetMethod(object, "Count", kAllMembers)));
    // Without flags the search covers instance members, so the static Count is missed unless
    // kAllMembers or isStatic is given.
    EXPECT_TRUE(GetMethod(object, "Use") && !GetMethod(object, "Count"));
    EXPECT_TRUE(GetAllFields({}).empty());
    EXPECT_TRUE(IsList(GetAllFields(object)[0].Type()) && !IsList(GetAllFields(object)[1].Type()));
}

TEST_F(ReflectionTest, SettingConvertsNumbersAndTexts) {
    const Reflected object = Reflect(putter);
    // Fractions round to the nearest whole number and halves to the even one: 2.5 gives 2 and 3.5
    // gives 4.
    const std::pair<std::any, int> prices[] = {{std::int64_t{7}, 7}, {2.5, 2}, {3.5f, 4}, {"12", 12}, {true, 1}};
    for (const auto& [value, price] : prices) {
        EXPECT_TRUE(SetFieldValue(object, "price", value));
        EXPECT_EQ(GetFieldValue<int>(object, "price"), price);
    }
    // 3e9 is above 2147483647, and the conversion throws instead of clamping. A number for a list
    // has no conversion at all.
    EXPECT_THROW(SetFieldValue(object, "price", 3e9), std::overflow_error);
    EXPECT_THROW(SetFieldValue(object, "tags", 1), std::bad_any_cast);

    EXPECT_TRUE(SetFieldValue(object, "length", 2) && SetPropertyValue(object, "Label", 0.5));
    EXPECT_EQ(putter.length, 2.0f);
    EXPECT_EQ(GetPropertyValue<std::string>(object, "Label"), "0.5");
    // Writing reports failure by returning false, for a name that is a property and for a
    // non-public field even with kAllMembers. Reading a missing field, by contrast, throws.
    EXPECT_FALSE(SetFieldValue(object, "Label", "a property") || SetFieldValue(object, "secret", false, kAllMembers));
    EXPECT_TRUE(GetFieldValue<bool>(object, "secret", kAllMembers));
    EXPECT_THROW(GetFieldValue<int>(object, "missing"), std::invalid_argument);
}

TEST_F(ReflectionTest, ASnapshotKeepsItsType) {
    ClassFieldsData snapshot("price", 5, ValueTypeOf<int>());
    // A snapshot takes its exact type only. The same std::int64_t that SetFieldValue converts is
    // refused here, and the old value stays.
    EXPECT_THROW(snapshot.SetValue(std::int64_t{6}), std::bad_any_cast);
    EXPECT_EQ(snapshot.GetValue<int>(), 5);
    // A read with the wrong type gives an empty optional and logs both type names, without
    // throwing.
    EXPECT_EQ(snapshot.GetValue<std::string>(), std::nullopt);
    const ClassFieldsData owner("owner", Ref<SceneObject>(), ValueTypeOf<Ref<SceneObject>>());
    EXPECT_EQ(owner.GetValue<std::vector<Ref<Transform>>>(), std::nullopt);
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre("[shop]: Data is of type \"Int32\" and the requested type is \"String\"... "
                    "returning default(Int32)",
                    "[shop]: Data is of type \"Engine.Ref<Engine.SceneObject>\" and the requested type is "
                    "\"List<Engine.Ref<Engine.Transform>>\"... returning default(Engine.Ref<Engine.SceneObject>)"));
}

TEST_F(ReflectionTest, FindsTypesByTheirBases) {
    const Type* plain = GetTypeFromString("Putter");
    const Type* gold = GetTypeFromString(TypeOf<GoldPutter>().fullName);
    EXPECT_EQ(GetTypeFromString(""), nullptr);
    EXPECT_THAT(GetTypesThatInheritFrom<Item<int>>(), ElementsAre(plain, gold));
    // The type argument does not matter: Putter derives from Item<int> and is still found through
    // Item<bool>. This search stops at direct bases and leaves GoldPutter out, while the one below
    // follows the whole chain.
    EXPECT_THAT(GetTypesThatImplementsGenericClass<Item<bool>>(), ElementsAre(plain));
    EXPECT_THAT(GetAllTypesImplementingOpenGenericInterface(typeid(Item<bool>)), ElementsAre(plain, gold));
    // Creates an instance per type found, in the same order as the type search, so index 1 is the
    // GoldPutter.
    EXPECT_TRUE(dynamic_cast<GoldPutter*>(GetClassesThatInheritFrom<Item<int>>().at(1).get()));
    EXPECT_EQ(GetClassesThatImplementsGenericClass<Item<int>>().size(), 1);
    EXPECT_EQ(GetSimpleName(typeid(std::vector<std::string>)), "List<String>");
    EXPECT_EQ(GetSimpleName(typeid(std::pair<Vector3, std::vector<Ref<Transform>>>)),
              "pair<Vector3, List<Ref<Transform>>>");
}

}  // namespace
}  // namespace Dravix::Shell
