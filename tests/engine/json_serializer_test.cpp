/*
 * Checks that described types are written as compact JSON in a fixed order, and that reading
 * forgives unknown and null members but not wrong types, numbers out of range or text that is cut
 * short. Parcel names its fields through Describe, which serves both directions.
 */
#include "engine/reflect/json_serializer.h"

#include "engine/reflect/type_builder.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;
using JsonSerializer::Deserialize;
using JsonSerializer::Serialize;
using JsonSerializerTest = Testing::EngineTest;

struct Parcel {
    static void Describe(TypeBuilder<Parcel>& type) {
        type.Field("to", &Parcel::to).Field("grams", &Parcel::grams).Field("labels", &Parcel::labels);
    }

    std::string to;
    // Not zero, so that a member which null left alone can be told from one that was cleared.
    int grams = 7;
    TextPairs labels;
};

TEST_F(JsonSerializerTest, WritesCompactlyInTheOrderGiven) {
    // "z" stands before "a" to show that the labels keep their order and aren't sorted.
    const std::map<std::string, std::vector<Parcel>> post{{"parcels", {{"A \"B\"", 3, {{"z", "1"}, {"a", ""}}}, {}}}};
    EXPECT_EQ(Serialize(post), R"({"parcels":[{"to":"A \"B\"","grams":3,"labels":{"z":"1","a":""}},)"
                               R"({"to":"","grams":7,"labels":{}}]})");
    EXPECT_EQ(Serialize(true), "true");
    // 0xc3 begins a two-byte UTF-8 character that never ends, so the replacement character takes
    // its place.
    EXPECT_EQ(Serialize("cut \xc3"), "\"cut \uFFFD\"");
}

TEST_F(JsonSerializerTest, ReadsWhatItKnows) {
    const auto parcel = Deserialize<Parcel>(R"({"other": [1], "to": "\u00e9", "grams": null, "labels": {"a": "b"}})");
    EXPECT_EQ(parcel.to, "é");
    EXPECT_EQ(parcel.grams, 7);
    EXPECT_EQ(parcel.labels, (TextPairs{{"a", "b"}}));
    EXPECT_EQ(Deserialize<std::vector<int>>("[3, -1]"), (std::vector{3, -1}));
    EXPECT_EQ(Deserialize<float>(Serialize(0.1f)), 0.1f);
}

TEST_F(JsonSerializerTest, RefusesWhatDoesNotFit) {
    // 3000000000 is more than an int holds, and 18446744073709551615 is 2^64 - 1, which would turn
    // into -1 if it were cut to 32 bits.
    for (const char* text : {"", "{\"to\": \"cut", "[]", R"({"to": 5})", R"({"grams": 1.5})",
                             R"({"grams": 3000000000})", R"({"grams": 18446744073709551615})"}) {
        EXPECT_THROW(Deserialize<Parcel>(text), SerializationError) << text;
    }
    // Nesting this deep has to end in an exception and not use up the stack.
    EXPECT_THROW(Deserialize<Parcel>(std::string(100'000, '[') + std::string(100'000, ']')), SerializationError);
}

}  // namespace
