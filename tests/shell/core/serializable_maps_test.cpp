/*
 * Builds a scene from content text and checks that the three maps and the event binding come out
 * of it filled. Scorecard describes its fields and its Sign method by name, the content refers to
 * those names, and the test then works on the live component.
 */
#include "shell/core/collections/serializable_maps.h"

#include "engine/reflect/type_builder.h"
#include "shell/core/collections/serializable_events.h"
#include "support/engine_test.h"

namespace Dravix::Shell {
namespace {

using namespace Engine;

struct Scorecard final : Component {
    static void Describe(TypeBuilder<Scorecard>& type) {
        type.Field("names", &Scorecard::names)
            .Field("pars", &Scorecard::pars)
            .Field("rules", &Scorecard::rules)
            .Field("onSigned", &Scorecard::onSigned)
            .Method("Sign", &Scorecard::Sign);
    }

    void Sign(const std::string& name) { names[name] = "signed"; }

    StringStringDictionary names;
    SceneObjectIntDictionary pars;
    ColorJSONDictionary rules;
    StringEvent onSigned;
};

class SerializableMapsTest : public Testing::EngineTest {
    void Configure() override { Register<Scorecard>(); }
};

TEST_F(SerializableMapsTest, ContentFillsMapsInOrderAndBindsEvents) {
    auto& card = Make(R"(
Scorecard:
  names: {zoe: first, adam: second}
  pars: {Hole: 3}
  rules: {"#ffffff": '{"mulligans": 2}'}
  onSigned: Scorecard.Sign
children: [{name: Hole}]
)")
                     .RequireComponent<Scorecard>();
    // The binding runs Sign with mia, which adds the third pair expected below.
    card.onSigned.Raise("mia");
    EXPECT_EQ(card.names, (StringStringDictionary{{"zoe", "first"}, {"adam", "second"}, {"mia", "signed"}}));
    EXPECT_EQ(card.rules.at(kWhite)["mulligans"].ToInt(), 2);

    const Ref<SceneObject> hole = card.Owner().Children().front();
    EXPECT_EQ(card.pars.at(hole), 3);
    // The Ref is kept across Destroy, because the entry must still be found by a key whose object
    // is gone.
    hole->Destroy();
    EXPECT_TRUE(card.pars.erase(hole));

    // The text is valid JSON, but an array, where a rules value has to be an object.
    EXPECT_THROW(Make(R"(Scorecard: {rules: {"#ffffff": "[1]"}})"), ContentError);
}

}  // namespace
}  // namespace Dravix::Shell
